// The drawing state that the commands act on, owned by the main window for the whole run.
#pragma once

#include <cstdint>
#include <string>

namespace plovix {

// `PenState` values.
inline constexpr std::uint8_t kPenDown = 1, kPenUp = 2, kPenErase = 3;
// `BoundaryMode` values: the turtle may leave the canvas, or it may not.
inline constexpr std::uint8_t kWindowMode = 1, kFenceMode = 2;

struct DrawingState {
    double TurtleX = 0;       // twips from the canvas's left edge
    double TurtleY = 0;       // twips from the canvas's top edge, y downward
    double TurtleHeading = 0; // radians, 0 up, clockwise; never reduced to one turn
    double Resolution = 50;   // twips per turtle step
    std::uint8_t PenState = kPenDown;
    std::uint8_t PenColor = 15;
    std::int32_t BGColor = 0; // the canvas's own colour value until the first SETBG
    std::uint8_t BoundaryMode = kWindowMode;
    bool DetailsOn = false;
    std::string CurrentFileName;
    std::string SlideShowPath;
    std::string AppPath;
};

} // namespace plovix
