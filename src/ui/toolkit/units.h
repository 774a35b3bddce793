// Twips, pixels and colour values: the units of the toolkit and their one mapping onto the screen.
#pragma once

#include <QColor>
#include <QRect>
#include <cstdint>
#include <string>

namespace plovix {

// 15 twips make one pixel, whatever the display's real resolution.
inline constexpr float kTwipsPerPixel = 15.0f;

// A position in twips becomes a pixel position by rounding to the nearest pixel, halves upward
// (3052.5 twips = 203.5 px -> 204). Throws Failure for a value that is not finite or lies beyond
// the range that a pixel position can hold.
int twipsToPixels(double twips);
// The same rounding without the range limit, for figures that are cut to the canvas afterwards:
// a whole number of pixels as a double. Throws Failure only for a value that is not finite.
double nearestPixel(double twips);
float pixelsToTwips(int pixels);

// A rectangle in twips becomes pixels edge by edge, so that controls that abut in twips abut on the
// screen: left = px(L), right = px(L + W), width = right - left.
QRect twipsRectToPixels(double left, double top, double width, double height);

// A colour value as the system writes it: red + 256 x green + 65536 x blue, 0 to 16777215.
using ColorValue = std::int32_t;

inline constexpr ColorValue rgbValue(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}
bool isColorValue(std::int64_t value);
// Throws Failure for a value outside 0..16777215.
QColor toQColor(ColorValue value);
ColorValue fromQColor(const QColor& color);
// "#rrggbb"
std::string formatColor(ColorValue value);

// The size of the primary screen in twips.
float screenWidthTwips();
float screenHeightTwips();

} // namespace plovix
