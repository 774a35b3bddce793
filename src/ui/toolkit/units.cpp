// Twips to pixels and colour values to Qt colours.
#include "ui/toolkit/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <cstdio>

#include "expr/failure.h"

namespace plovix {

namespace {
// Far beyond any screen, well inside int.
constexpr double kPixelLimit = 1.0e8;
} // namespace

int twipsToPixels(double twips) {
    const double half = twips / kTwipsPerPixel + 0.5;
    // Inside the limit the floor is the cast towards zero, less one where that went up (a negative
    // fraction): cheaper than floor, and the turtle figure converts dozens of coordinates on every
    // line a program runs.
    if (std::fabs(half) <= kPixelLimit) {
        const auto whole = static_cast<int>(half);
        return static_cast<double>(whole) > half ? whole - 1 : whole;
    }
    const double pixels = nearestPixel(twips);
    if (std::fabs(pixels) > kPixelLimit) throw Failure("position out of range");
    return static_cast<int>(pixels);
}

double nearestPixel(double twips) {
    const double pixels = std::floor(twips / kTwipsPerPixel + 0.5);
    if (!std::isfinite(pixels)) throw Failure("position out of range");
    return pixels;
}

float pixelsToTwips(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

QRect twipsRectToPixels(double left, double top, double width, double height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

bool isColorValue(std::int64_t value) {
    return value >= 0 && value <= 0xFFFFFF;
}

QColor toQColor(ColorValue value) {
    if (!isColorValue(value)) throw Failure("invalid colour value");
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

ColorValue fromQColor(const QColor& color) {
    return rgbValue(color.red(), color.green(), color.blue());
}

std::string formatColor(ColorValue value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", value & 0xFF, (value >> 8) & 0xFF,
                  (value >> 16) & 0xFF);
    return buffer;
}

float screenWidthTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 0.0f;
}

float screenHeightTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().height()) : 0.0f;
}

} // namespace plovix
