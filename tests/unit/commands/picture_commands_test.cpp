// SAVEPICTURE: the canvas image alone, at the canvas's own size, as a bitmap in the program's folder.
#include <QColor>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>

#include "commands/executor.h"
#include "ui/toolkit/picture.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

namespace fs = std::filesystem;

class PictureCommandsTest : public WorkbenchTest {
protected:
    PictureCommandsTest() {
        fs::create_directories(folder);
        state.AppPath = folder.string();
    }
    ~PictureCommandsTest() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    void run(std::string line) { Executor(wb, line); }
    const fs::path folder =
        fs::temp_directory_path() / ("plovix-pictures-" + std::to_string(std::random_device()()));
};

TEST_F(PictureCommandsTest, SavesTheCanvasAtItsOwnSizeAlsoAfterItShrank) {
    Canvas& surface = canvas.canvas();
    surface.line(0, 0, 300, 0); // the top-left corner, 20 pixels
    // The image keeps the larger size that the canvas had; the saved picture does not.
    canvas.move(0, 0, 15360, 6000);
    run("SAVEPICTURE ART");
    const Picture saved = Picture::load((folder / "ART.Bmp").string());
    EXPECT_EQ(saved.widthPixels(), surface.size().width());
    EXPECT_EQ(saved.heightPixels(), 400);
    EXPECT_EQ(saved.image().pixel(5, 0), surface.image().pixel(5, 0));
    EXPECT_TRUE(dialogs.record().empty());
}

TEST_F(PictureCommandsTest, TheProgramsFolderIsAlwaysPutInFront) {
    fs::create_directories(folder / "SUB");
    run("SAVEPICTURE SUB\\ART");
    EXPECT_TRUE(fs::exists(folder / "SUB" / "ART.Bmp"));
    // A folder that does not exist below it: nothing is written and nothing is said.
    run("SAVEPICTURE NONE\\ART");
    EXPECT_FALSE(fs::exists(folder / "NONE"));
    EXPECT_TRUE(dialogs.record().empty());
}

TEST_F(PictureCommandsTest, TheLastOfTheFiveNamesThatLoadsStays) {
    const auto write = [&](const char* name, QColor colour) {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString((folder / name).string()), "BMP"));
    };
    // A picture under another format's name loads by its content; a JPEG name with no picture
    // behind it does not load, so the bitmap before it stays.
    write("P.GIF", Qt::red);
    write("P.BMP", Qt::blue);
    std::ofstream(folder / "P.JPG") << "no picture";
    run("LOADPICTURE P");
    EXPECT_EQ(canvas.canvas().picture().image().pixelColor(0, 0), QColor(Qt::blue));
    write("P.JPG", Qt::green);
    run("LOADPICTURE P");
    EXPECT_EQ(canvas.canvas().picture().image().pixelColor(0, 0), QColor(Qt::green));
}

} // namespace
} // namespace plovix::test
