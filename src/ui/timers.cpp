// The timers that act between the user's actions: the slide-show tick, which shows the next
// numbered picture on the canvas, and the clock in the window's caption.
#include "expr/failure.h"
#include "expr/number_text.h"
#include "ui/form1.h"

namespace plovix {

void Form1::Timer3_Timer() {
    const bool shown = skipping([&] {
        SlideNumber = toWhole16(SlideNumber + 1);
        SlideFileName = toCapitals(trimmed(state_.SlideShowPath) + trimmed(paddedForm(SlideNumber)) + ".JPG");
        // The name is in capitals, folders included; the picture loader finds the files and
        // folders whatever their case.
        wb_.canvas->setPicture(Picture::load(SlideFileName));
    });
    if (shown) return;
    // The first slide that cannot be shown ends the show; the next one starts again at 1.
    SlideNumber = 0;
    wb_.Timer3->setEnabled(false);
}

void Form1::Timer4_Timer() {
    const std::string time = timeOfDay().toString(QStringLiteral("HH:mm:ss")).toStdString();
    window().setCaption(std::string(kApplicationTitle) + " [ Time:" + time + " ]");
}

} // namespace plovix
