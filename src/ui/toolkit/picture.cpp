// Loading picture files (bitmap, GIF, JPEG, icon, cursor) and saving 24-bit Windows bitmaps.
#include "ui/toolkit/picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <filesystem>
#include <system_error>

#include "expr/failure.h"
#include "files/safe_write.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/units.h"

namespace plovix {

namespace {

// A picture file beyond this size is refused unread: the decoder would refuse its image anyway.
constexpr std::uintmax_t kMaxPictureBytes = 256u << 20;

// The readers fill what a cut-off file lacks with grey instead of failing: a JPEG must end its
// last scan with the end marker, and a bitmap must be as long as its header says.
bool isWhole(const QByteArray& bytes, const QByteArray& format) {
    if (format == "jpeg") {
        const auto scan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
        return scan >= 0 && bytes.indexOf(QByteArray("\xFF\xD9", 2), scan + 2) >= 0;
    }
    if (format == "bmp" && bytes.size() >= 6) {
        const auto byte = [&](int i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]));
        };
        const std::uint32_t declared = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
        return static_cast<std::uint64_t>(declared) <= static_cast<std::uint64_t>(bytes.size());
    }
    return true;
}

} // namespace

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture Picture::load(const std::string& name) {
    if (name.empty()) return Picture();
    const std::string path = resolvePath(name);
    // Only a regular file is opened: a pipe or a device would block or never end.
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t size = regular ? std::filesystem::file_size(path, error) : 0;
    if (!regular || error || size > kMaxPictureBytes) throw Failure("cannot load picture " + name);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw Failure("cannot load picture " + name);
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull() || !isWhole(bytes, format)) throw Failure("cannot load picture " + name);
    return Picture(image.convertToFormat(QImage::Format_ARGB32));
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
