// Picture files whose header promises more than they hold: bitmaps without all their pixel rows, small
// files that would decode to pictures larger than the toolkit allocates, and JPEGs with more scans
// than any real picture has.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "expr/failure.h"
#include "temp_dir.h"
#include "ui/toolkit/picture.h"

namespace plovix {
namespace {

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values)
        result.append(static_cast<char>(value));
    return result;
}

template <typename T> void append(QByteArray& to, T value) {
    const T little = qToLittleEndian(value);
    to.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A Windows bitmap with a 40-byte header and, below 16 bits a pixel, the palette black, red, green,
// blue (black and red at 1 bit). Its file-size field is 0, as writers may leave it; the offset field points
// past the header and palette unless given.
struct Bitmap {
    std::int32_t width;
    std::int32_t height; // negative: rows top-down
    std::uint16_t depth;
    std::uint32_t compression;
    QByteArray pixels; // as stored, colour masks first for compression 3
    std::uint32_t offset = 0;

    QByteArray file() const {
        const std::uint32_t colours = depth > 8 ? 0 : depth == 1 ? 2 : 4;
        const std::uint32_t start = 54 + colours * 4;
        QByteArray file("BM");
        append<std::uint32_t>(file, 0);
        append<std::uint32_t>(file, 0);
        append<std::uint32_t>(file, offset ? offset : start);
        append<std::uint32_t>(file, 40);
        append(file, width);
        append(file, height);
        append<std::uint16_t>(file, 1);
        append(file, depth);
        append(file, compression);
        for (int i = 0; i < 3; ++i) // image size, resolution
            append<std::uint32_t>(file, 0);
        append(file, colours);
        append<std::uint32_t>(file, 0);
        file += bytes({0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}).left(colours * 4);
        return file + pixels;
    }
};

// A GIF of one black pixel at the top-left corner of a logical screen of the given size.
QByteArray gifWithScreen(std::uint16_t width, std::uint16_t height) {
    QByteArray gif("GIF89a");
    append(gif, width);
    append(gif, height);
    gif += bytes({0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0x80, 0, 0, 0, 255, 255, 255, 2, 2, 0x44, 1, 0, ';'});
    return gif;
}

// `count` rows of 24-bit pixels of one colour, each row padded to 4 bytes.
QByteArray rows(int count, int width, int blue, int green, int red) {
    QByteArray row;
    for (int x = 0; x < width; ++x)
        row += bytes({blue, green, red});
    row.append((4 - row.size() % 4) % 4, '\0');
    return row.repeated(count);
}

TEST(PictureFiles, ABitmapMustHoldEveryPixelRowThatItsHeaderCallsFor) {
    const QByteArray red8 = rows(8, 8, 0, 0, 255);
    const QByteArray padded5 = bytes({1, 1, 1, 1, 1, 0, 0, 0}).repeated(4);
    const QByteArray masks565 = bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0});
    struct Case {
        const char* what;
        Bitmap bitmap;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"24 bits, whole", {8, 8, 24, 0, red8}, true},
        {"24 bits, cut off after half its rows", {8, 8, 24, 0, red8.left(red8.size() / 2)}, false},
        {"24 bits top-down, whole", {8, -8, 24, 0, red8}, true},
        {"24 bits top-down, cut off", {8, -8, 24, 0, red8.left(red8.size() / 2)}, false},
        {"24 bits, its offset past the pixels", {8, 8, 24, 0, red8, 54 + 24}, false},
        {"8 bits, rows padded to 4 bytes", {5, 4, 8, 0, padded5}, true},
        {"8 bits, one row short", {5, 4, 8, 0, padded5.left(24)}, false},
        {"8 bits, rows not padded", {5, 4, 8, 0, bytes({1, 1, 1, 1, 1}).repeated(4)}, false},
        {"1 bit, 9 pixels a row", {9, 2, 1, 0, bytes({0xFF, 0x80, 0, 0}).repeated(2)}, true},
        {"16 bits with colour masks", {2, 2, 16, 3, masks565 + bytes({0, 0xF8, 0, 0xF8}).repeated(2)}, true},
        {"16 bits with colour masks, cut off", {2, 2, 16, 3, masks565 + bytes({0, 0xF8, 0, 0xF8})}, false},
        // Run-length coded: count and value, or 0 and a code (0 row end, 1 picture end, 2 jump, more:
        // that many pixels as they are, padded to 16 bits).
        {"8-bit runs, whole", {4, 2, 8, 1, bytes({4, 1, 0, 0, 4, 2, 0, 1})}, true},
        {"8-bit runs, end left out after the last pixel", {4, 2, 8, 1, bytes({4, 1, 0, 0, 4, 2})}, true},
        {"8-bit runs, pixels as they are", {3, 2, 8, 1, bytes({0, 3, 1, 2, 3, 0, 0, 0, 3, 2, 0, 1})}, true},
        {"8-bit runs, cut off after a row", {4, 2, 8, 1, bytes({4, 1, 0, 0})}, false},
        {"8-bit runs, a row ended early", {4, 2, 8, 1, bytes({2, 1, 0, 0, 4, 2, 0, 1})}, false},
        {"8-bit runs, a jump", {4, 2, 8, 1, bytes({4, 1, 0, 0, 0, 2, 2, 0, 2, 2, 0, 1})}, false},
        {"8-bit runs, past the row's end", {4, 2, 8, 1, bytes({5, 1, 0, 0, 4, 2, 0, 1})}, false},
        {"4-bit runs, whole", {3, 2, 4, 2, bytes({3, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1})}, true},
        {"4-bit runs, cut off", {3, 2, 4, 2, bytes({3, 0x12, 0, 0, 0, 3, 0x31})}, false},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.write("P.BMP", c.bitmap.file().toStdString());
        if (!c.loads) {
            EXPECT_THROW(Picture::load(path), Failure) << c.what;
            continue;
        }
        const Picture picture = Picture::load(path);
        EXPECT_EQ(picture.widthPixels(), c.bitmap.width) << c.what;
        EXPECT_EQ(picture.heightPixels(), std::abs(c.bitmap.height)) << c.what;
    }
    // The pixels land where the rows say.
    const auto colourAt = [&](const Bitmap& bitmap, int x, int y) {
        return Picture::load(dir.write("P.BMP", bitmap.file().toStdString())).image().pixelColor(x, y);
    };
    EXPECT_EQ(colourAt(cases[0].bitmap, 7, 7), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(cases[11].bitmap, 0, 0), QColor(0, 255, 0));
    EXPECT_EQ(colourAt(cases[13].bitmap, 2, 1), QColor(0, 0, 255));
    EXPECT_EQ(colourAt(cases[18].bitmap, 2, 0), QColor(0, 255, 0));
}

// Catches the image-reading library's warnings while a test runs.
class ReaderWarnings {
public:
    ReaderWarnings() : previous_(qInstallMessageHandler(&ReaderWarnings::record)) { messages().clear(); }
    ~ReaderWarnings() { qInstallMessageHandler(previous_); }
    static std::vector<std::string>& messages() {
        static std::vector<std::string> list;
        return list;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
        messages().push_back(text.toStdString());
    }
    QtMessageHandler previous_;
};

// An allocation limit of 8 MiB, that is 2,097,152 pixels at 32 bits, for one test.
class AllocationLimit {
public:
    AllocationLimit() : previous_(QImageReader::allocationLimit()) { QImageReader::setAllocationLimit(8); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous_); }

private:
    int previous_;
};

// A square 8-bit bitmap of one colour, coded in runs: small on disk whatever its size.
Bitmap squareInRuns(int side) {
    QByteArray row;
    for (int left = side; left > 0; left -= 255)
        row += bytes({std::min(left, 255), 1});
    row += bytes({0, 0});
    return {side, side, 8, 1, row.repeated(side)};
}

TEST(PictureFiles, APictureBeyondTheAllocationLimitIsRefusedBeforeItIsDecoded) {
    test::TempDir dir;
    const AllocationLimit limit;
    const ReaderWarnings warnings;
    // 1448 x 1448 at 32 bits fits in 8 MiB, 1449 x 1449 does not; at 8 bits both would.
    EXPECT_EQ(Picture::load(dir.write("FITS.BMP", squareInRuns(1448).file().toStdString())).widthPixels(),
              1448);
    EXPECT_THROW(Picture::load(dir.write("BEYOND.BMP", squareInRuns(1449).file().toStdString())), Failure);
    // A GIF decodes to its whole logical screen, however small the one image on it.
    const Picture gif = Picture::load(dir.write("FITS.GIF", gifWithScreen(1448, 1448).toStdString()));
    EXPECT_EQ(gif.widthPixels(), 1448);
    EXPECT_EQ(gif.image().format(), QImage::Format_ARGB32);
    EXPECT_THROW(Picture::load(dir.write("WIDE.GIF", gifWithScreen(65535, 40).toStdString())), Failure);
    EXPECT_THROW(Picture::load(std::string(PLOVIX_TEST_DATA) + "/SCREEN5600.GIF"), Failure);
    // Refused unread: the reader never tried to allocate them.
    EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

// A JPEG of a small picture as the image writer makes it: baseline in one scan, or progressive in about ten.
QByteArray jpeg(bool progressive) {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 8, 128));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return file;
}

// The header of a JPEG's first scan: its start-of-scan marker and the segment that its length gives.
QByteArray firstScanHeader(const QByteArray& file) {
    const qsizetype at = file.indexOf(QByteArray("\xFF\xDA", 2));
    const int length =
        static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]);
    return file.mid(at, 2 + length);
}

TEST(PictureFiles, AJpegWithMoreScansThanAnyRealPictureIsRefusedBeforeItIsDecoded) {
    const QByteArray baseline = jpeg(false);
    const QByteArray progressive = jpeg(true);
    const QByteArray header = firstScanHeader(progressive);
    const QByteArray end("\xFF\xD9", 2);
    // A comment segment of 2000 start-of-scan markers, its length (4002) counting itself.
    const QByteArray comment = bytes({0xFF, 0xFE, 0x0F, 0xA2}) + QByteArray("\xFF\xDA", 2).repeated(2000);
    struct Case {
        const char* what;
        QByteArray file;
        bool loads;
    };
    const std::vector<Case> cases = {
        {"baseline", baseline, true},
        {"progressive", progressive, true},
        {"progressive, scan markers inside a comment", progressive.left(2) + comment + progressive.mid(2),
         true},
        {"progressive, its first scan header again 2000 times before the end marker",
         progressive.chopped(2) + header.repeated(2000) + end, false},
        // Coded data after each header, with a stuffed FF 00 and a restart marker that do not end it.
        {"progressive, 2000 more scans with coded data",
         progressive.chopped(2) +
             (header + bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56})).repeated(2000) + end,
         false},
    };
    ASSERT_EQ(baseline.count(QByteArray("\xFF\xDA", 2)), 1);
    ASSERT_GT(progressive.count(QByteArray("\xFF\xDA", 2)), 5);
    test::TempDir dir;
    const ReaderWarnings warnings;
    for (const Case& c : cases) {
        const std::string path = dir.write("P.JPG", c.file.toStdString());
        if (!c.loads) {
            EXPECT_THROW(Picture::load(path), Failure) << c.what;
            continue;
        }
        const Picture picture = Picture::load(path);
        EXPECT_EQ(picture.widthPixels(), 40) << c.what;
        EXPECT_EQ(picture.heightPixels(), 30) << c.what;
    }
    // Refused undecoded: the decoder never met the repeated scans.
    EXPECT_TRUE(warnings.messages().empty()) << warnings.messages().front();
}

} // namespace
} // namespace plovix
