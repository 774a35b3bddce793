// The slide-show tick in the real window, started as SLIDESHOW starts it: one numbered picture per
// tick, found whatever the case of its name, until the first that cannot be shown.
#include <QImage>

#include "../toolkit/temp_dir.h"
#include "form_fixture.h"

namespace plovix::test {
namespace {

class SlideShowTest : public FormTest {
protected:
    // A 20 x 20 pixel slide of one colour.
    void slide(const std::string& name, Qt::GlobalColor color) const {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString(dir / name), "JPG"));
    }
    // What SLIDESHOW leaves: the prefix after the program's folder, the timer running.
    void start(const std::string& prefix) {
        state.SlideShowPath = dir.path().string() + "/" + prefix;
        wb.Timer3->setInterval(1000);
        wb.Timer3->setEnabled(true);
    }
    QColor shown() const { return wb.canvas->picture().image().pixelColor(10, 10); }
    static bool near(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8 &&
               std::abs(a.blue() - b.blue()) < 8;
    }

    TempDir dir;
};

TEST_F(SlideShowTest, ShowsTheSlidesInTurnUntilOneIsMissingThenStartsAgainAtOne) {
    slide("Trip1.jpg", Qt::red);
    slide("TRIP2.JPG", Qt::blue);
    start("trip");
    wb.Timer3->tick();
    EXPECT_TRUE(near(shown(), Qt::red));
    wb.Timer3->tick();
    EXPECT_TRUE(near(shown(), Qt::blue));
    EXPECT_TRUE(wb.Timer3->isEnabled());
    wb.Timer3->tick(); // no third slide: the show is over, the last slide stays
    EXPECT_FALSE(wb.Timer3->isEnabled());
    EXPECT_TRUE(near(shown(), Qt::blue));
    start("trip");
    wb.Timer3->tick();
    EXPECT_TRUE(near(shown(), Qt::red));
}

TEST_F(SlideShowTest, ASlideThatIsNoPictureEndsTheShow) {
    slide("TRIP1.JPG", Qt::red);
    dir.write("TRIP2.JPG", std::string("\xff\xd8\xff not a picture", 17));
    slide("TRIP3.JPG", Qt::blue);
    start("TRIP");
    wb.Timer3->tick();
    wb.Timer3->tick();
    EXPECT_FALSE(wb.Timer3->isEnabled());
    EXPECT_TRUE(near(shown(), Qt::red));
}

TEST_F(SlideShowTest, ANewPrefixWhileTheShowRunsGoesOnWithTheNextNumber) {
    slide("A1.JPG", Qt::red);
    slide("B2.JPG", Qt::blue);
    start("A");
    wb.Timer3->tick();
    start("B");
    wb.Timer3->tick();
    EXPECT_TRUE(near(shown(), Qt::blue));
    EXPECT_TRUE(wb.Timer3->isEnabled());
}

} // namespace
} // namespace plovix::test
