// Loading picture files (bitmap, GIF, JPEG, icon, cursor) and saving 24-bit Windows bitmaps.
#include "ui/toolkit/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "expr/failure.h"
#include "files/safe_write.h"
#include "ui/toolkit/jpeg_segments.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/units.h"

namespace plovix {

namespace {

// A picture file beyond this size is refused unread: the decoder would refuse its image anyway.
constexpr std::uintmax_t kMaxPictureBytes = 256u << 20;

// Every scan of a progressive JPEG passes over the blocks of its components, however few its bytes;
// the walk counts its work as its band of coefficients plus 8 for each block. The scan scripts of
// encoders do 2.6 to 3.3 times the work of one pass over the picture (libjpeg's, used by the image
// writer, cjpeg and jpegtran), at most 4.2 with the densest that mozjpeg's search can choose; a file
// may do 4.5 times. Measured at 5792 x 5792, where real progressive files load in 0.8 to 1.6 s: a
// file's last scan repeated up to the limit adds at most 0.4 s; the costliest scans measured (bands
// coded densely at full precision) make 2.6 s, against 1.1 to 1.6 s for real files of that picture.
// Arithmetic-coded scans cost more, real or not: 3.2 s for a real file, 11.5 s at the limit.
constexpr double kMaxJpegPasses = 4.5;

// A little-endian field of a file's header; 0 for one that lies past the end of the file.
std::uint32_t field(const QByteArray& bytes, qsizetype at, int size) {
    if (at < 0 || at + size > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The runs of a run-length coded bitmap, walked without decoding: whole when they give every pixel
// of every row before the data ends. The reader leaves the pixels that a jump skips, a row ended
// early and the rows that are missing as memory that was never written.
bool runsFillEveryRow(const QByteArray& bytes, qsizetype at, std::int64_t width, std::int64_t height,
                      int bitsPerPixel) {
    std::int64_t x = 0;
    std::int64_t y = 0;
    while (y < height) {
        if (x > width) return false; // a run past the row's end puts the reader out of step
        if (at + 2 > bytes.size()) return at <= bytes.size() && y + 1 == height && x == width;
        const unsigned count = static_cast<unsigned char>(bytes[at]);
        const unsigned code = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (count > 0) { // one value repeated
            x += count;
        } else if (code == 0 || code == 1) { // the end of a row, or of the picture
            if (x != width) return false;
            x = 0;
            ++y;
            if (code == 1) return y == height;
        } else if (code == 2) { // a jump
            return false;
        } else { // pixels as they are, padded to whole 16-bit words
            x += code;
            at += (code * bitsPerPixel + 15) / 16 * 2;
        }
    }
    return true;
}

// The bitmap reader fills nothing that the file lacks, and the header's file-size field may be 0:
// the pixel rows that width, height and depth call for, at their padded length, must be in the
// file from where the reader starts them.
bool isWholeBitmap(const QByteArray& bytes) {
    const std::uint32_t headerSize = field(bytes, 14, 4);
    // The reader takes every other header size for the old 12-byte one with 16-bit dimensions.
    const bool full = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    const std::int64_t width = full ? static_cast<std::int32_t>(field(bytes, 18, 4))
                                    : static_cast<std::int16_t>(field(bytes, 18, 2));
    const std::int64_t signedHeight = full ? static_cast<std::int32_t>(field(bytes, 22, 4))
                                           : static_cast<std::int16_t>(field(bytes, 20, 2));
    const std::int64_t height = signedHeight < 0 ? -signedHeight : signedHeight; // rows top-down
    const std::uint32_t depth = field(bytes, full ? 28 : 24, 2);
    const std::uint32_t compression = full ? field(bytes, 30, 4) : 0;
    if (width <= 0 || depth == 0 || depth > 32) return false;
    // Pixels start after the header, the colour masks that a 40-byte header leaves out and the
    // palette, or at the offset that the file header gives when that lies further on.
    std::uint64_t start = 14u + headerSize;
    if (compression == 3 && headerSize < 108) start += 12;
    if (depth <= 8) {
        const std::uint64_t colours = full && field(bytes, 46, 4) ? field(bytes, 46, 4) : 1u << depth;
        start += colours * (headerSize == 12 ? 3 : 4);
    }
    start = std::max<std::uint64_t>(start, field(bytes, 10, 4));
    if (start > static_cast<std::uint64_t>(bytes.size())) return false;
    if (compression == 1 || compression == 2)
        return runsFillEveryRow(bytes, static_cast<qsizetype>(start), width, height,
                                compression == 1 ? 8 : 4);
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * depth + 31) / 32 * 4;
    return start + rowBytes * static_cast<std::uint64_t>(height) <= static_cast<std::uint64_t>(bytes.size());
}

// The size of the picture that decoding would make. A GIF decodes to its whole logical screen,
// which its header gives, while the reader reports only the first image's size.
QSize decodedSize(QImageReader& reader, const QByteArray& bytes) {
    QSize size = reader.size();
    if (reader.format() == "gif")
        size = size.expandedTo(
            QSize(static_cast<int>(field(bytes, 6, 2)), static_cast<int>(field(bytes, 8, 2))));
    return size;
}

// Whether a picture of that size, held at 32 bits a pixel as every picture is, stays within what
// the toolkit allocates for an image.
bool fitsAllocationLimit(QSize size) {
    const int limitMiB = QImageReader::allocationLimit();
    const std::int64_t bytes = std::int64_t{size.width()} * size.height() * 4;
    return limitMiB <= 0 || bytes <= std::int64_t{limitMiB} << 20;
}

// The picture of a file, decoded once and only when the checks pass; the null image otherwise. The
// file's bytes, which the checks need, are let go before the caller converts the image.
QImage decode(const std::string& path) {
    // Only a regular file is opened: a pipe or a device would block or never end.
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (!regular || error || size > kMaxPictureBytes) return QImage();
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    QByteArray bytes = file.readAll();
    QByteArray format;
    {
        QBuffer probe(&bytes);
        probe.open(QIODevice::ReadOnly);
        format = QImageReader::imageFormat(&probe);
    }
    if (format.isEmpty()) return QImage();
    // A JPEG is walked before any reader reads its headers, and refused when its markers do not reach
    // the end marker (the reader fills what a cut-off file lacks) or its scans do too much work.
    if (format == "jpeg") {
        const JpegWalk walk = keepDecodedSegments(bytes);
        if (!walk.ended ||
            static_cast<double>(walk.scanWork) > kMaxJpegPasses * static_cast<double>(walk.pictureWork))
            return QImage();
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Refused before decoding, so that a tiny file cannot make a huge picture.
    const QSize pictureSize = decodedSize(reader, bytes);
    if (pictureSize.isValid() && !fitsAllocationLimit(pictureSize)) return QImage();
    if (format == "bmp" && !isWholeBitmap(bytes)) return QImage();
    return reader.read();
}

} // namespace

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture Picture::load(const std::string& name) {
    if (name.empty()) return Picture();
    QImage image = decode(resolvePath(name));
    if (image.isNull()) throw Failure("cannot load picture " + name);
    // In place where the depth stays, so the picture is not held twice.
    image.convertTo(QImage::Format_ARGB32);
    return Picture(std::move(image));
}

float Picture::widthTwips() const {
    return pixelsToTwips(image_.width());
}
float Picture::heightTwips() const {
    return pixelsToTwips(image_.height());
}

void Picture::saveBitmap(const std::string& name) const {
    if (image_.isNull()) throw Failure("no picture to save");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 makes the writer emit 24 bits per pixel.
    if (!image_.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw Failure("cannot encode " + name);
    // Written beside the old file first, so a failed save leaves it whole.
    if (!writeFileSafely(resolvePath(name),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        throw Failure("cannot write " + name);
}

} // namespace plovix
