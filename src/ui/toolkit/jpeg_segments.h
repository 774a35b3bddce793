// A JPEG file's markers walked as its decoder meets them: whether the file ends, what its scans
// cost, and the segments that decoding reads.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace plovix {

// The work of decoding, counted for every 8 x 8 block that a scan passes over as the coefficients
// of the scan's band plus a fixed amount for the block itself.
struct JpegWalk {
    bool ended = false;            // the end marker follows at least one scan
    std::uint64_t scanWork = 0;    // what all the scans pass over
    std::uint64_t pictureWork = 0; // one pass over every coefficient of the frame
};

// Walks a JPEG file from its start marker to its end marker, and drops from `bytes`, in place, what
// decoding does not read: the comment segments, the application segments other than APP0 (JFIF)
// and APP14 (Adobe), which choose the decoder's colour conversion, and whatever follows the end
// marker. The decoder itself keeps every comment and APP1 and APP2 segment in a list that costs
// the square of their count. The bytes hold the file's meaning only when the walk ends.
JpegWalk keepDecodedSegments(QByteArray& bytes);

} // namespace plovix
