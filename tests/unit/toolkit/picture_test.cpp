// Picture files whose header promises more than they hold: bitmaps without all their pixel rows, small
// files that would decode to pictures larger than the toolkit allocates, JPEGs cut off or with more
// scans than any real picture has; and the segments of a JPEG that reach its decoder.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "expr/failure.h"
#include "temp_dir.h"
#include "ui/toolkit/jpeg_segments.h"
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

// A JPEG of a small picture as the image writer makes it: baseline in one scan, or progressive in
// about ten (six in grey), as libjpeg's scan script has it.
QByteArray jpeg(bool progressive, bool grey = false) {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 6, y * 8, 128));
    if (grey) image.convertTo(QImage::Format_Grayscale8);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return file;
}

const QByteArray kScanMarker("\xFF\xDA", 2);

// The header of a JPEG's first scan: its start-of-scan marker and the segment that its length gives.
QByteArray firstScanHeader(const QByteArray& file) {
    const qsizetype at = file.indexOf(kScanMarker);
    const int length =
        static_cast<unsigned char>(file[at + 2]) << 8 | static_cast<unsigned char>(file[at + 3]);
    return file.mid(at, 2 + length);
}

// A JPEG as the image writer makes it with `times` more copies of its last scan, header and coded
// data, before its end marker.
QByteArray withLastScanRepeated(const QByteArray& file, int times) {
    const qsizetype at = file.lastIndexOf(kScanMarker);
    return file.chopped(2) + file.mid(at, file.size() - 2 - at).repeated(times) + file.right(2);
}

// A segment with a length: its marker and its data.
QByteArray segment(int marker, const QByteArray& data) {
    const auto length = static_cast<int>(data.size() + 2);
    return bytes({0xFF, marker, length >> 8, length & 0xFF}) + data;
}

// Loads a JPEG, written to a file of its own.
Picture loadJpeg(const test::TempDir& dir, const QByteArray& file) {
    return Picture::load(dir.write("P.JPG", file.toStdString()));
}

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.bytesPerLine())))
            return false;
    return true;
}

TEST(PictureFiles, AJpegReachesTheDecoderWithOnlyTheSegmentsThatDecodingReads) {
    // The image writer's JFIF segment (APP0) comes first; its density, set here to 300 dots an inch,
    // becomes the picture's.
    QByteArray plain = jpeg(true);
    ASSERT_EQ(plain.mid(6, 5), QByteArray("JFIF\0", 5));
    plain.replace(14, 4, bytes({0x01, 0x2C, 0x01, 0x2C}));
    const QByteArray exifRotated =
        QByteArray("Exif\0\0MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    const QByteArray profile =
        QByteArray("ICC_PROFILE\0\x01\x01", 14) + QColorSpace(QColorSpace::ProPhotoRgb).iccProfile();
    const qsizetype secondScan = plain.indexOf(kScanMarker, plain.indexOf(kScanMarker) + 2);
    // Comments and metadata before the frame and, after fill bytes, between two scans.
    const QByteArray cluttered = plain.left(2) + segment(0xFE, "Title: a gradient") +
                                 segment(0xE1, exifRotated) + segment(0xE2, profile) +
                                 segment(0xEF, "maker") + plain.mid(2, secondScan - 2) + bytes({0xFF, 0xFF}) +
                                 segment(0xFE, "between") + plain.mid(secondScan);
    // What a camera appends after the end marker goes as well.
    QByteArray walked = cluttered + QByteArray("\xFF\xDA\0\x08 more", 9);
    const JpegWalk walk = keepDecodedSegments(walked);
    EXPECT_TRUE(walk.ended);
    EXPECT_EQ(walked, plain);
    // 24 brightness blocks and 6 of each colour difference (40 x 30 padded to 48 x 32, colour at half
    // resolution); the ten scans cover them 2.95 times.
    EXPECT_EQ(walk.pictureWork, 36u * 72);
    EXPECT_EQ(walk.scanWork, 7656u);

    test::TempDir dir;
    const Picture expected = loadJpeg(dir, plain);
    const Picture picture = loadJpeg(dir, cluttered);
    EXPECT_TRUE(samePixels(picture.image(), expected.image()));
    EXPECT_EQ(picture.image().dotsPerMeterX(), 11811);
    EXPECT_TRUE(picture.image().textKeys().isEmpty());
    EXPECT_FALSE(picture.image().colorSpace().isValid());

    // Without a JFIF segment an Adobe segment (APP14) with transform 0 makes the decoder take the
    // colours as RGB: it stays.
    const QByteArray rgb =
        plain.left(2) + segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\0", 12)) + plain.mid(2 + 18);
    const QByteArray rgbCluttered = rgb.left(2) + segment(0xFE, "comment") + rgb.mid(2);
    EXPECT_FALSE(samePixels(loadJpeg(dir, rgb).image(), expected.image()));
    EXPECT_TRUE(samePixels(loadJpeg(dir, rgbCluttered).image(), loadJpeg(dir, rgb).image()));
}

TEST(PictureFiles, AJpegWhoseScansPassOverItsPictureMoreOftenThanEncodersDoIsRefusedBeforeItIsDecoded) {
    const QByteArray baseline = jpeg(false);
    const QByteArray progressive = jpeg(true);
    const QByteArray grey = jpeg(true, true);
    const QByteArray header = firstScanHeader(progressive);
    const QByteArray end("\xFF\xD9", 2);
    // A comment segment of 2000 start-of-scan markers, its length (4002) counting itself.
    const QByteArray comment = bytes({0xFF, 0xFE, 0x0F, 0xA2}) + kScanMarker.repeated(2000);
    struct Case {
        const char* what;
        QByteArray file;
        bool loads;
    };
    // The last scan of the writer's script refines every brightness coefficient. The grey script
    // passes over the picture 3.3 times, one more such scan 4.3 times: more than the densest script
    // of mozjpeg, 4.2.
    const std::vector<Case> cases = {
        {"baseline", baseline, true},
        {"progressive", progressive, true},
        {"progressive, its last scan twice more", withLastScanRepeated(progressive, 2), true},
        {"progressive, its last scan three times more", withLastScanRepeated(progressive, 3), false},
        {"grey progressive", grey, true},
        {"grey progressive, its last scan once more", withLastScanRepeated(grey, 1), true},
        {"grey progressive, its last scan twice more", withLastScanRepeated(grey, 2), false},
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
    ASSERT_EQ(baseline.count(kScanMarker), 1);
    ASSERT_EQ(progressive.count(kScanMarker), 10);
    ASSERT_EQ(grey.count(kScanMarker), 6);
    test::TempDir dir;
    const ReaderWarnings warnings;
    for (const Case& c : cases) {
        if (!c.loads) {
            // Refused undecoded: the decoder never met the scans, nor warned of them.
            warnings.messages().clear();
            EXPECT_THROW(loadJpeg(dir, c.file), Failure) << c.what;
            EXPECT_TRUE(warnings.messages().empty()) << c.what << ": " << warnings.messages().front();
            continue;
        }
        const Picture picture = loadJpeg(dir, c.file);
        EXPECT_EQ(picture.widthPixels(), 40) << c.what;
        EXPECT_EQ(picture.heightPixels(), 30) << c.what;
    }
}

TEST(PictureFiles, AJpegIsWholeWhenItsMarkersReachTheEndMarker) {
    const QByteArray baseline = jpeg(false);
    const QByteArray progressive = jpeg(true);
    const QByteArray lastScan = progressive.mid(progressive.lastIndexOf(kScanMarker));
    struct Case {
        const char* what;
        QByteArray file;
        bool loads;
    };
    const std::vector<Case> cases = {
        // What phones and editors append after the end marker: a scan header without an end of its
        // own, or a second picture.
        {"baseline, a scan header after its end", baseline + lastScan.chopped(2) + "more", true},
        {"progressive, a scan after its end", progressive + lastScan.chopped(2), true},
        {"baseline, a second picture after its end", baseline + progressive, true},
        {"baseline, cut off in its scan", baseline.chopped(baseline.size() / 4), false},
        {"progressive, cut off before its last scan", progressive.left(progressive.lastIndexOf(kScanMarker)),
         false},
        {"progressive, every scan but no end marker", progressive.chopped(2), false},
        {"progressive, cut off in a comment holding an end marker",
         progressive.chopped(2) + segment(0xFE, "\xFF\xD9 and more").chopped(4), false},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        if (!c.loads) {
            EXPECT_THROW(loadJpeg(dir, c.file), Failure) << c.what;
            continue;
        }
        EXPECT_EQ(loadJpeg(dir, c.file).widthPixels(), 40) << c.what;
    }
}

} // namespace
} // namespace plovix
