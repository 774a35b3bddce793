// Files the Windows way: path lookup without regard to case, pictures, the file list, fonts.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <sys/stat.h>

#include "expr/failure.h"
#include "temp_dir.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// Each folder in the path is matched against that folder's entries without regard to case;
// backslashes count as separators and the result uses slashes. From the first name that matches
// nothing, the rest stays as written, and an empty path stays empty.
TEST(ResolvePath, FindsNamesWithoutRegardToCaseFolderByFolder) {
    test::TempDir dir;
    const std::string base = dir.path().string();
    dir.write("Programs/square.lgo", "TO SQUARE");
    dir.write("KWHELP/FD", "FD");
    struct Case {
        std::string given, found;
    };
    const Case cases[] = {
        {base + "/Programs/square.lgo", base + "/Programs/square.lgo"},
        {base + "/PROGRAMS/SQUARE.LGO", base + "/Programs/square.lgo"},
        {base + "\\programs\\Square.Lgo", base + "/Programs/square.lgo"},
        {base + "\\KWHELP\\fd", base + "/KWHELP/FD"},
        {base + "\\kwhelp\\NEW", base + "/KWHELP/NEW"},         // a file to be made keeps its name
        {base + "\\NOFOLDER\\X.LGO", base + "/NOFOLDER/X.LGO"}, // nothing matches: as written
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePath(c.given), c.found) << c.given;

    // Two names that differ only in case: the one written exactly, else the first in name order.
    dir.write("Programs/SQUARE.LGO", "TO SQUARE");
    EXPECT_EQ(resolvePath(base + "/Programs/square.lgo"), base + "/Programs/square.lgo");
    // Square.lgo matches neither name exactly; SQUARE.LGO comes first in name order, as 'S' sorts
    // before 's'.
    EXPECT_EQ(resolvePath(base + "/Programs/Square.lgo"), base + "/Programs/SQUARE.LGO");
}

// A link is the entry that its name names, whether its target is there or not: a name that differs
// only in case beside it is never taken for it.
TEST(ResolvePath, ALinkIsKeptAsWrittenEvenWhenItsTargetIsMissing) {
    test::TempDir dir;
    const std::string base = dir.path().string();
    dir.write("Programs/X.LGO", "TO X");
    dir.write("Programs/DEEP/Y.LGO", "TO Y");
    dir.write("other/kept", "");
    // x.LGO links to a file that does not exist, beside the real X.LGO; deep links to nothing,
    // beside the real folder DEEP.
    std::filesystem::create_symlink("../other/new-x.LGO", dir.path() / "Programs/x.LGO");
    std::filesystem::create_symlink("../other/kept", dir.path() / "Programs/k.LGO");
    std::filesystem::create_symlink("missing", dir.path() / "Programs/deep");
    struct Case {
        std::string given, found;
    };
    // A path through the dangling link deep keeps deep rather than turning to DEEP, and X.lgo,
    // written as neither entry is, goes to X.LGO, first in name order.
    const Case cases[] = {
        {base + "\\Programs\\x.LGO", base + "/Programs/x.LGO"},
        {base + "\\Programs\\k.LGO", base + "/Programs/k.LGO"},
        {base + "\\programs\\x.LGO", base + "/Programs/x.LGO"},
        {base + "\\Programs\\deep\\Y.LGO", base + "/Programs/deep/Y.LGO"},
        {base + "\\Programs\\X.lgo", base + "/Programs/X.LGO"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolvePath(c.given), c.found) << c.given;
}

// A relative path is matched inside the current folder and returned relative; a name with no match
// comes back unchanged.
TEST(ResolvePath, RelativePathsStayRelativeToTheCurrentFolder) {
    test::TempDir dir;
    dir.write("KWHELP/HELP", "help");
    // The current folder belongs to the whole process, so it is saved and put back at the end;
    // EXPECT failures do not stop the test before that.
    const auto old = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    EXPECT_EQ(resolvePath("kwhelp\\help"), "KWHELP/HELP");
    EXPECT_EQ(resolvePath("Commands.KWG"), "Commands.KWG");
    std::filesystem::current_path(old);
}

// The one red pixel sits at the bottom-right corner, so a picture flipped or mirrored on saving or
// loading would show it elsewhere.
QImage testImage() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(3, 2, QColor(255, 0, 0));
    return image;
}

TEST(Pictures, SavedAsA24BitWindowsBitmapAndLoadedBack) {
    test::TempDir dir;
    Picture(testImage()).saveBitmap(dir / "ART.Bmp");
    QFile file(QString::fromStdString(dir / "ART.Bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    // Byte 28 is the bits-per-pixel field: 14 bytes of file header, then 14 bytes into the 40-byte
    // information header.
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24); // bits per pixel
    // The file is loaded under a name in other case; 3 pixels tall gives 45 twips, 15 to a pixel.
    const Picture back = Picture::load(dir / "art.bmp");
    EXPECT_EQ(back.widthPixels(), 4);
    EXPECT_EQ(back.heightTwips(), 45.0f);
    EXPECT_EQ(back.image().pixelColor(3, 2), QColor(255, 0, 0));
    EXPECT_EQ(back.image().pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_THROW(Picture(testImage()).saveBitmap(dir / "no/such/folder/A.Bmp"), Failure);
    EXPECT_THROW(Picture().saveBitmap(dir / "EMPTY.Bmp"), Failure);
}

TEST(Pictures, LoadsJpegGifIconAndCursorFiles) {
    test::TempDir dir;
    ASSERT_TRUE(testImage().save(QString::fromStdString(dir / "CAT.JPG"), "JPEG"));
    ASSERT_TRUE(testImage().save(QString::fromStdString(dir / "CAT.ICO"), "ICO"));
    // A cursor file is an icon file of type 2.
    QFile icon(QString::fromStdString(dir / "CAT.ICO"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    QByteArray cursor = icon.readAll();
    // Byte 2 is the low byte of the type field that follows the header's two reserved bytes.
    cursor[2] = 2;
    dir.write("CAT.CUR", cursor.toStdString());
    // The smallest GIF: one red pixel.
    const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    dir.write("CAT.GIF", std::string(reinterpret_cast<const char*>(gif), sizeof gif));
    for (const char* name : {"cat.jpg", "CAT.ICO", "Cat.Cur"}) {
        const Picture p = Picture::load(dir / name);
        EXPECT_EQ(p.widthPixels(), 4) << name;
        EXPECT_EQ(p.heightPixels(), 3) << name;
    }
    EXPECT_EQ(Picture::load(dir / "CAT.GIF").image().pixelColor(0, 0), QColor(255, 0, 0));
    // An empty path gives an empty picture instead of a failure; a missing file, or one holding no
    // picture, fails.
    EXPECT_TRUE(Picture::load("").isEmpty());
    EXPECT_THROW(Picture::load(dir / "DOG.JPG"), Failure);
    dir.write("NOT.JPG", "no picture");
    EXPECT_THROW(Picture::load(dir / "NOT.JPG"), Failure);
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(Pictures, FilesThatAreCutOffOrNoFilesAtAllAreRefusedUnread) {
    test::TempDir dir;
    QImage gradient(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            gradient.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
    const QByteArray jpeg = encoded(gradient, "JPEG");
    const QByteArray bitmap = encoded(gradient, "BMP");
    // The readers would show what these lack as grey.
    dir.write("CUT.JPG", jpeg.left(jpeg.size() * 3 / 4).toStdString());
    dir.write("CUT.BMP", bitmap.left(bitmap.size() - 30).toStdString());
    dir.write("WHOLE.JPG", jpeg.toStdString());
    dir.write("WHOLE.BMP", bitmap.toStdString());
    dir.write("EMPTY.GIF", "");
    std::filesystem::create_directories(dir.path() / "FOLDER.BMP");
    // A named pipe with no writer: a load that opened it for reading would wait for one, so the
    // test would hang unless the load refuses it first.
    ASSERT_EQ(mkfifo((dir / "PIPE.JPG").c_str(), 0600), 0);
    for (const char* name : {"CUT.JPG", "CUT.BMP", "EMPTY.GIF", "FOLDER.BMP", "PIPE.JPG"})
        EXPECT_THROW(Picture::load(dir / name), Failure) << name;
    EXPECT_EQ(Picture::load(dir / "WHOLE.JPG").widthPixels(), 64);
    EXPECT_EQ(Picture::load(dir / "WHOLE.BMP").image().pixel(63, 47), gradient.pixel(63, 47));
}

TEST(Pictures, ASaveReplacesTheOldFileOnlyWhenItSucceeds) {
    test::TempDir dir;
    // dir.write returns the path of the file it made, here text that is no picture, which the save
    // replaces.
    const std::string art = dir.write("ART.Bmp", "old");
    Picture(testImage()).saveBitmap(art);
    EXPECT_EQ(Picture::load(art).widthPixels(), 4);
    // A folder in the way: nothing is written, the folder and its file stay, no temporary is left.
    dir.write("SKETCH.Bmp/KEEP", "keep");
    EXPECT_THROW(Picture(testImage()).saveBitmap(dir / "SKETCH.Bmp"), Failure);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "SKETCH.Bmp/KEEP"));
    // Only ART.Bmp and the folder SKETCH.Bmp remain, so the failed save left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// The folder comes with backslashes, in other case and with a trailing separator; "*." takes only
// names without a dot. Rows are ordered without regard to case: BK, circle, FD, where byte order
// would put circle last.
TEST(FileListBox, ListsTheFolderByPattern) {
    test::TempDir dir;
    for (const char* name : {"KWHELP/FD", "KWHELP/circle", "KWHELP/notes.txt", "KWHELP/BK"})
        dir.write(name, "x");
    Window form;
    FileListBox list(form, "File1");
    list.setPattern("*.");
    list.setFolder(dir.path().string() + "\\kwhelp\\");
    EXPECT_EQ(list.rows(), (std::vector<std::string>{"BK", "circle", "FD"}));
    EXPECT_EQ(list.fileName(), "");
    list.selectFile("FD");
    EXPECT_EQ(list.fileName(), "FD");
    EXPECT_THROW(list.selectFile("FD.TXT"), Failure);
    // Replay's pick: the entry is selected when the mouse-down hook runs.
    list.move(0, 0, 3375, 3270);
    std::string pressedOn;
    list.onMouseDown = [&](int, int, float, float) { pressedOn = list.fileName(); };
    input::pickRow(list, "circle");
    EXPECT_EQ(pressedOn, "circle");
    EXPECT_THROW(input::pickRow(list, "HELP"), Failure);
    // A missing folder is refused and the old rows stay: still the three names found before.
    EXPECT_THROW(list.setFolder(dir / "MISSING"), Failure);
    EXPECT_EQ(list.rowCount(), 3);
    // "*.TXT" takes notes.txt, so patterns also match without regard to case.
    list.setPattern("*.TXT");
    EXPECT_EQ(list.rows(), (std::vector<std::string>{"notes.txt"}));
}

TEST(Fonts, WindowsNamesAndSizesInPixels) {
    // Font names are looked up without regard to case: ARIAL gives the same family as Arial.
    EXPECT_EQ(fontFamily("Arial"), QString("Liberation Sans"));
    EXPECT_EQ(fontFamily("ARIAL"), QString("Liberation Sans"));
    EXPECT_FALSE(fontFamily("MS Sans Serif").isEmpty());
    // Sizes are points turned into pixels at 96 to the inch: 12 × 96 / 72 = 16, 15.75 gives 21 and
    // 8.25 gives 11.
    EXPECT_EQ(makeFont("Arial", 12, false).pixelSize(), 16);
    EXPECT_EQ(makeFont("Arial", 15.75f, true).pixelSize(), 21);
    EXPECT_TRUE(makeFont("Arial", 15.75f, true).bold());
    EXPECT_EQ(makeFont("Arial", 8.25f, false).pixelSize(), 11);
}

} // namespace
} // namespace plovix
