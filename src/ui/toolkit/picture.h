// Pictures: loading bitmap, GIF, JPEG, icon and cursor files by name, and saving a picture as a
// Windows bitmap file (24-bit).
#pragma once

#include <QImage>
#include <string>

namespace plovix {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image);

    // Loads a picture file by a user's path ("\" and any letter case); an empty name gives the
    // empty picture; a picture is held at 32 bits a pixel. Throws Failure when the file is missing,
    // no regular file, larger than 256 MiB, no picture we can read, a picture larger than the
    // toolkit allocates for an image (found before decoding), a JPEG whose scans do more work than
    // any encoder's, or cut off (a JPEG whose markers do not reach its end marker, a bitmap without
    // all the pixels that its size and depth call for).
    static Picture load(const std::string& name);

    bool isEmpty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    int widthPixels() const { return image_.width(); }
    int heightPixels() const { return image_.height(); }
    float widthTwips() const;
    float heightTwips() const;

    // Writes a 24-bit Windows bitmap file, safely: a failed save leaves an old file of that name
    // as it was. Throws Failure for the empty picture or when the file cannot be written.
    void saveBitmap(const std::string& name) const;

private:
    QImage image_;
};

} // namespace plovix
