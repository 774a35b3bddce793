// Flood fills. The turtle's position becomes a pixel at 15 twips a pixel, whatever the display's
// real ratio; the canvas fills in pixel units with a solid fill style and then returns to twips
// and to a transparent fill style, which the figures and stamps drawn afterwards keep.
#include "commands/flood_fills.h"

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

constexpr double kTwipsPerFillPixel = 15;

template <typename SetColor> void fillAt(Canvas& canvas, std::int16_t X, std::int16_t Y, SetColor setColor) {
    skipping([&] { canvas.setScaleMode(ScaleMode::Pixels); });
    skipping([&] { canvas.setFillStyle(kFillSolid); });
    skipping(setColor);
    skipping([&] { canvas.floodFill(X, Y); });
    skipping([&] { canvas.setScaleMode(ScaleMode::Twips); });
    skipping([&] { canvas.setFillStyle(kFillTransparent); });
    skipping([&] { canvas.refresh(); });
}

// The one input made a 32-bit whole number (0 when it cannot be), and the fill at the turtle's
// pixel; a turtle too far outside the canvas for a 16-bit pixel position fills nothing.
template <typename Fill> void fillAtTurtle(CommandCall& call, Fill fill) {
    std::int32_t value = 0;
    skipping([&] { value = toWhole32(evaluateWord(call, 1)); });
    const DrawingState& st = call.st;
    Canvas& canvas = *call.wb.canvas;
    skipping([&] {
        fill(canvas, toWhole16(st.TurtleX / kTwipsPerFillPixel), toWhole16(st.TurtleY / kTwipsPerFillPixel),
             value);
    });
    skipping([&] { canvas.refresh(); });
}

} // namespace

void fillArea(CommandCall& call) {
    fillAtTurtle(call, FloodFill);
}

void fillAreaRGB(CommandCall& call) {
    fillAtTurtle(call, FloodFillRGB);
}

void FloodFill(Canvas& canvas, std::int16_t X, std::int16_t Y, std::int32_t Color) {
    fillAt(canvas, X, Y, [&] { canvas.setFillColor(colorFromNumber(toWhole16(Color))); });
}

void FloodFillRGB(Canvas& canvas, std::int16_t X, std::int16_t Y, std::int32_t RGBCOlor) {
    fillAt(canvas, X, Y, [&] { canvas.setFillColor(RGBCOlor); });
}

void FillBack(Workbench& wb, std::int32_t NewBGColor) {
    Canvas& canvas = *wb.canvas;
    const float height = wb.Picture1->height();
    for (float y = 1; y <= height; y += 50) {
        const float width = toWhole16(wb.Picture1->width());
        for (float x = 1; x <= width; x += 50) {
            const QRgb old = toQColor(colorFromNumber(wb.state.BGColor)).rgb() & 0xFFFFFF;
            if (canvas.point(x, y) == old) canvas.setPoint(x, y, colorFromNumber(NewBGColor));
        }
    }
    wb.state.BGColor = NewBGColor;
}

} // namespace plovix
