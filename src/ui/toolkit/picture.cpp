// Loading picture files (bitmap, GIF, JPEG, icon, cursor) and saving 24-bit Windows bitmaps.
#include "ui/toolkit/picture.h"

#include <QImageReader>
#include <QImageWriter>

#include "expr/failure.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/units.h"

namespace plovix {

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture Picture::load(const std::string& name) {
    if (name.empty()) return Picture();
    QImageReader reader(QString::fromStdString(resolvePath(name)));
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) throw Failure("cannot load picture " + name);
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
    QImageWriter writer(QString::fromStdString(resolvePath(name)), "BMP");
    // RGB888 makes the writer emit 24 bits per pixel.
    if (!writer.write(image_.convertToFormat(QImage::Format_RGB888))) throw Failure("cannot write " + name);
}

} // namespace plovix
