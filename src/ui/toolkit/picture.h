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
    // empty picture. Throws Failure when the file is missing or is no picture we can read.
    static Picture load(const std::string& name);

    bool isEmpty() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    int widthPixels() const { return image_.width(); }
    int heightPixels() const { return image_.height(); }
    float widthTwips() const;
    float heightTwips() const;

    // Writes a 24-bit Windows bitmap file. Throws Failure for the empty picture or when the file
    // cannot be written.
    void saveBitmap(const std::string& name) const;

private:
    QImage image_;
};

} // namespace plovix
