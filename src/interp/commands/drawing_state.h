// The drawing state that the commands act on, owned by the main window for the whole run.
#pragma once

#include <cstdint>
#include <string>

namespace plovix {

struct DrawingState {
    double TurtleX = 0;        // twips from the canvas's left edge
    double TurtleY = 0;        // twips from the canvas's top edge, y downward
    double TurtleHeading = 0;  // radians, 0 up, clockwise; never reduced to one turn
    double Resolution = 50;    // twips per turtle step
    std::uint8_t PenState = 1; // 1 down, 2 up, 3 erase
    std::uint8_t PenColor = 15;
    std::int32_t BGColor = 0;      // the canvas's own colour value until the first SETBG
    std::uint8_t BoundaryMode = 1; // 1 WINDOW, 2 FENCE
    bool DetailsOn = false;
    std::string CurrentFileName;
    std::string SlideShowPath;
    std::string AppPath;
};

} // namespace plovix
