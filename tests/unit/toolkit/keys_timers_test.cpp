// Key codes and names, and timers under the replay switch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "expr/failure.h"
#include "ui/toolkit/keycodes.h"
#include "ui/toolkit/timer.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// Qt keys become Windows virtual-key codes: Return and keypad Enter both give 13, letters and
// digits their upper-case ASCII codes, an unknown key 0.
TEST(KeyCodes, QtKeysBecomePlatformCodesAndBack) {
    const std::pair<int, int> cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27}, {Qt::Key_Up, 38},
        {Qt::Key_Down, 40},   {Qt::Key_F1, 112},   {Qt::Key_F2, 113},    {Qt::Key_F9, 120},
        {Qt::Key_F12, 123},   {Qt::Key_A, 65},     {Qt::Key_Z, 90},      {Qt::Key_0, 48},
        {Qt::Key_9, 57},      {Qt::Key_Space, 32}, {Qt::Key_unknown, 0},
    };
    for (const auto& [qt, code] : cases)
        EXPECT_EQ(keyCodeFromQt(qt), code) << qt;
    // Only the round trip from a code is checked, since 13 comes from two Qt keys and can give
    // back just one.
    for (int code : {13, 27, 38, 40, 112, 123, 65, 48})
        EXPECT_EQ(keyCodeFromQt(qtKeyFromKeyCode(code)), code) << code;
    // Shift state is a bit set, Shift 1, Ctrl 2, Alt 4, so Shift with Alt is 5; mouse buttons give
    // left 1 and middle 4.
    EXPECT_EQ(shiftFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(shiftFromQt(qtFromShift(6)), 6);
    EXPECT_EQ(buttonsFromQt(Qt::LeftButton | Qt::MiddleButton), 5);
}

TEST(KeyCodes, NamesAsScriptsWriteThem) {
    struct Case {
        const char* name;
        int code, shift;
    };
    for (const Case c :
         {Case{"Enter", 13, 0}, Case{"Esc", 27, 0}, Case{"Up", 38, 0}, Case{"F9", 120, 0},
          Case{"F12", 123, 0}, Case{"Shift+F1", 112, 1}, Case{"Ctrl+Alt+a", 65, 6}, Case{"7", 55, 0}}) {
        const auto stroke = parseKeyName(c.name);
        ASSERT_TRUE(stroke.has_value()) << c.name;
        EXPECT_EQ(stroke->keyCode, c.code) << c.name;
        EXPECT_EQ(stroke->shift, c.shift) << c.name;
    }
    // Refused: function keys outside F1 to F12, trailing text, an unknown modifier, two
    // characters, and a modifier with no key.
    for (const char* bad : {"", "F0", "F13", "F1x", "Enterx", "Meta+A", "ab", "Ctrl+"})
        EXPECT_FALSE(parseKeyName(bad).has_value()) << bad;
}

// Pumps the event loop for the given time, at most 5 ms a pass, so timers can fire inside the
// test.
void runEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(Timers, TickBetweenEventsOrOnlyOnRequestUnderTheSwitch) {
    Window form;
    Timer focus(form, "Timer2", 1, true);
    int ticks = 0;
    focus.onTick = [&] { ++ticks; };
    runEventsFor(30);
    EXPECT_GT(ticks, 0);

    // The manual switch is shared by all timers, so it is turned off again before the test ends;
    // under it the event loop never ticks them, only tick() does.
    Timer::setManual(true);
    ticks = 0;
    runEventsFor(30);
    EXPECT_EQ(ticks, 0);
    focus.tick();
    EXPECT_EQ(ticks, 1);
    Timer::setManual(false);

    // Interval 0 never ticks; a negative interval is refused and the old one kept.
    focus.setInterval(0);
    ticks = 0;
    runEventsFor(20);
    EXPECT_EQ(ticks, 0);
    // A negative interval throws and leaves 0, in the property and its field alike.
    EXPECT_THROW(focus.setInterval(-5), Failure);
    EXPECT_EQ(focus.interval(), 0);
    EXPECT_EQ(focus.field("interval")->number, 0);
    focus.setEnabled(false);
    EXPECT_FALSE(focus.field("enabled")->flag);
}

} // namespace
} // namespace plovix
