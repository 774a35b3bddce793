// The picture commands: the drawing saved as a bitmap in the program's folder, a picture file put
// under the drawing on the canvas, and the slide show started.
#include "commands/picture_commands.h"

#include <array>
#include <ranges>
#include <string_view>

#include "commands/file_commands.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"

namespace plovix {

namespace {

// The extensions that LOADPICTURE tries, in this order; the last one that loads stays.
constexpr std::array<std::string_view, 5> kPictureExtensions = {".CUR", ".ICO", ".GIF", ".BMP", ".JPG"};

} // namespace

void showPictureFile(Workbench& wb, const std::string& name) {
    wb.canvas->setPicture(Picture::load(name));
}

void savePicture(CommandCall& call) {
    if (!fileNameGiven(call)) return;
    // Always in the program's folder, also when the name brings a folder of its own. The canvas
    // image alone, at the canvas's size; a file that cannot be written is not reported.
    const Canvas& canvas = *call.wb.canvas;
    const Picture drawing(canvas.image().copy(QRect(QPoint(0, 0), canvas.size())));
    drawing.saveBitmap(call.st.AppPath + "\\" + call.Arguments + ".Bmp");
}

void loadPicture(CommandCall& call) {
    if (!fileNameGiven(call)) return;
    const std::string name = inProgramFolder(call.wb, call.Arguments);
    // Tried from the last: the first that loads is the one that would stay, and the earlier ones
    // need not be decoded (the reader goes by content, so one picture may stand under all five).
    for (std::string_view extension : std::views::reverse(kPictureExtensions))
        if (skipping([&] { showPictureFile(call.wb, name + std::string(extension)); })) break;
    if (call.Arguments == "NONE") call.wb.canvas->setPicture(Picture());
}

void slideShow(CommandCall& call) {
    std::string prefix, interval;
    skipping([&] {
        prefix = GiveWord(call.Arguments, 1);
        interval = GiveWord(call.Arguments, 2);
    });
    if (prefix.empty() || interval.empty()) return;
    Workbench& wb = call.wb;
    wb.Timer3->setEnabled(true);
    call.st.SlideShowPath = call.st.AppPath + "/" + prefix;
    std::int16_t milliseconds = 0;
    const double value = evaluateInput(wb, interval);
    skipping([&] { milliseconds = toWhole16(value); });
    // A negative interval is refused by the timer, which keeps its former one.
    wb.Timer3->setInterval(milliseconds);
}

} // namespace plovix
