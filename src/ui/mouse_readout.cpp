// The canvas's mouse read-out: its tool tip shows the mouse position in the user's coordinates and
// the direction from the centre of the screen to the mouse.
#include <cmath>

#include "commands/turtle_figure.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "ui/form1.h"

namespace plovix {

void Form1::Picture1_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y) {
    const float halfWidth = window().width() / 2, halfHeight = window().height() / 2;
    double MX = static_cast<double>(X) - halfWidth;
    double MY = halfHeight - static_cast<double>(Y);
    // With `Resolution` 0 (or so small that the quotients overflow) the division gives no value:
    // the position stays in twips from the centre.
    skipping([&] {
        const double x = checkedQuotient(MX, state_.Resolution), y = checkedQuotient(MY, state_.Resolution);
        MX = x;
        MY = y;
    });
    // Only between -90 and 90: a point below the centre shows the direction of its mirror image.
    double D = MY != 0 ? std::atan(MX / MY) : kPi / 2;
    D = D * 180 / kPi;
    MX = roundToDecimals(MX, 0);
    MY = roundToDecimals(MY, 0);
    D = roundToDecimals(D, 0);
    wb_.Picture1->setToolTip("MouseX=" + paddedForm(MX) + " MouseY=" + paddedForm(MY) + "   New Dir" +
                             paddedForm(D));
}

} // namespace plovix
