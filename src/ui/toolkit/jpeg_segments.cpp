// Walking a JPEG file's markers: the segments that decoding reads, the frame's blocks and the work
// of the scans over them.
#include "ui/toolkit/jpeg_segments.h"

#include <algorithm>
#include <array>
#include <limits>

namespace plovix {

namespace {

// A scan has work of its own for each block it passes over, whatever its band: measured, a scan of
// the DC coefficients alone costs per block what one to five densely coded coefficients cost. Each
// block counts as 8 coefficients more.
constexpr std::uint64_t kBlockWork = 8;

// Sums without wrapping: the counts that a file claims can pass 64 bits.
void addWork(std::uint64_t& to, std::uint64_t more) {
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    to = more > most - to ? most : to + more;
}

// The frame: the blocks of each component by its id, padded to whole units of the interleaved
// scans. Only the first frame header counts; the decoder refuses a second.
struct Frame {
    bool read = false;
    bool progressive = false;
    std::array<std::uint64_t, 256> blocks{};
};

// SOF0 to SOF15, apart from the Huffman and arithmetic table markers and the reserved JPG.
bool isFrameHeader(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Comments and most application segments hold metadata that the decoder skips or hands on
// (texts, Exif, colour profiles), which nothing here reads; the image reader leaves an Exif
// orientation unapplied and a colour profile only tags the image.
bool decodingReads(unsigned marker) {
    if (marker == 0xFE) return false;
    if (marker >= 0xE0 && marker <= 0xEF) return marker == 0xE0 || marker == 0xEE;
    return true;
}

// The frame header: the picture's size and each component's sampling factors, which give its
// blocks; and the work of one pass over them. A header too short for its components gives none.
std::uint64_t readFrame(Frame& frame, unsigned marker, const unsigned char* at, std::size_t size) {
    frame.read = true;
    frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    if (size < 6) return 0;
    const unsigned height = at[1] << 8 | at[2];
    const unsigned width = at[3] << 8 | at[4];
    const std::size_t count = at[5];
    if (size < 6 + 3 * count) return 0;
    unsigned maxH = 1;
    unsigned maxV = 1;
    for (std::size_t i = 0; i < count; ++i) {
        maxH = std::max<unsigned>(maxH, at[7 + 3 * i] >> 4);
        maxV = std::max<unsigned>(maxV, at[7 + 3 * i] & 15);
    }
    const std::uint64_t unitsAcross = (width + 8 * maxH - 1) / (8 * maxH);
    const std::uint64_t unitsDown = (height + 8 * maxV - 1) / (8 * maxV);
    std::uint64_t work = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned sampling = at[7 + 3 * i];
        const std::uint64_t blocks = unitsAcross * (sampling >> 4) * unitsDown * (sampling & 15);
        // Of two components with one id, the larger counts.
        std::uint64_t& byId = frame.blocks[at[6 + 3 * i]];
        byId = std::max(byId, blocks);
        addWork(work, blocks * (64 + kBlockWork));
    }
    return work;
}

// A scan header: the blocks of the components it names, each counted as its band of coefficients
// (every coefficient in a sequential frame) and the work of the block itself.
std::uint64_t scanWork(const Frame& frame, const unsigned char* at, std::size_t size) {
    if (size < 1) return 0;
    const std::size_t count = at[0];
    if (size < 3 + 2 * count) return 0;
    const unsigned first = at[1 + 2 * count];
    const unsigned last = at[2 + 2 * count];
    const std::uint64_t band = !frame.progressive ? 64 : last >= first ? last - first + 1 : 0;
    std::uint64_t work = 0;
    for (std::size_t i = 0; i < count; ++i)
        addWork(work, frame.blocks[at[1 + 2 * i]] * (band + kBlockWork));
    return work;
}

} // namespace

JpegWalk keepDecodedSegments(QByteArray& bytes) {
    JpegWalk walk;
    const auto size = static_cast<std::size_t>(bytes.size());
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // The bytes before `pending` have been walked; those kept among them lie before `kept`, moved
    // there once a dropped segment has opened a gap.
    std::size_t kept = 2;
    std::size_t pending = 2;
    const auto dropUpTo = [&](std::size_t from, std::size_t to) {
        if (kept != pending) std::copy(data + pending, data + from, data + kept);
        kept += from - pending;
        pending = to;
    };
    Frame frame;
    bool scanned = false;
    std::size_t at = 2; // after the start marker
    while (true) {
        // The bytes between markers (a scan's coded data, stuffed FF 00 and restart markers within
        // it included) are passed over up to the next marker, as the decoder does.
        while (at < size && data[at] != 0xFF)
            ++at;
        const std::size_t start = at;
        while (at < size && data[at] == 0xFF) // fill bytes before a marker
            ++at;
        if (at >= size) return walk;
        const unsigned marker = data[at++];
        if (marker == 0xD9) {
            walk.ended = scanned;
            dropUpTo(at, size);
            bytes.truncate(static_cast<qsizetype>(kept));
            return walk;
        }
        // Stuffed data, restarts and the other markers that stand alone: no length follows.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;
        if (at + 2 > size) return walk;
        const auto length = static_cast<std::size_t>(data[at] << 8 | data[at + 1]);
        const std::size_t end = at + std::max<std::size_t>(length, 2);
        if (end > size) return walk;
        const unsigned char* payload = data + at + 2;
        if (isFrameHeader(marker)) {
            if (!frame.read) walk.pictureWork = readFrame(frame, marker, payload, end - at - 2);
        } else if (marker == 0xDA) {
            scanned = true;
            addWork(walk.scanWork, scanWork(frame, payload, end - at - 2));
        } else if (!decodingReads(marker)) {
            dropUpTo(start, end);
        }
        at = end;
    }
}

} // namespace plovix
