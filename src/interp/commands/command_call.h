// One call of the dispatcher as the command families see it: the split line, the input chain,
// the missing-input message and the moves that every family shares.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "commands/workbench.h"

namespace plovix {

// The working values of one `Executor` call; a nested call has its own.
struct CommandCall {
    explicit CommandCall(Workbench& workbench) : wb(workbench), st(workbench.state) {}

    Workbench& wb;
    DrawingState& st;
    std::string FirstWord;     // the command word
    std::string Arguments;     // everything after the first blank; rewritten by the input steps
    std::string ArgumentsText; // Arguments as it was right after the split
    double value = 0;          // the command's value
};

using CommandHandler = void (*)(CommandCall&);

// The bases of user coordinates, in single precision: half the canvas's width for x, half the
// window's outer height for y, so that the origin stays put when a layout changes the canvas.
inline float halfCanvasWidth(const Workbench& wb) {
    return wb.Picture1->width() / 2;
}
inline float halfWindowHeight(const Workbench& wb) {
    return wb.Form1->height() / 2;
}

// The input that the missing-input tests look for: the empty text or one blank.
inline bool isMissing(std::string_view text) {
    return text.empty() || text == " ";
}

// The substitution steps of the input chain on text (XCOR and YCOR, the running procedure's
// inputs, the globals), each result replacing it. A failing step is skipped: the next one works
// on the text as it stands.
void substituteInput(Workbench& wb, std::string& text);
// The chain's last step: the evaluator, which leaves text without brackets. An evaluation that
// fails gives 0.
double evaluateText(std::string& text);
// The whole chain: substitution, then the evaluator.
double evaluateInput(Workbench& wb, std::string& text);
// `Arguments` through the chain; the result becomes the command's value.
void evaluateArguments(CommandCall& call);
// `Arguments` through the chain, as `evaluateArguments`; when the substituted text is missing,
// the command's message (Abort, Retry and Ignore) and false.
bool requiredInput(CommandCall& call);
// Word n of `Arguments` (`GiveWord`, which rewrites `Arguments`) through the chain on its own.
double evaluateWord(CommandCall& call, int n);

// A message box; the answer is not used.
void showMessage(Workbench& wb, const std::string& prompt, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, const std::string& title = kApplicationTitle);
// "Required Paramiter Missing After " and the command word, with the command's own box.
void paramiterMissing(CommandCall& call, MsgButtons buttons, MsgIcon icon = MsgIcon::None,
                      const std::string& title = kApplicationTitle);
// The refusal of a move outside the fence.
void fenceRefusal(Workbench& wb);

// A length in whole twips from a value in user units: the value made a 16-bit whole number, then
// multiplied by resolution and made one again. A conversion that fails keeps what the number was:
// the value counts as 0, or the length stays unscaled.
std::int16_t scaledWhole16(double value, double resolution);

// Whether v, taken in single precision, is at most bound. A value that single precision cannot
// hold fails the test: no canvas reaches that far.
bool singleAtMost(double v, float bound);

// The track of a move from (x1, y1) to (x2, y2), canvas twips in single precision, in the canvas's
// pen; nothing while the pen is up. Fails when a point is beyond single precision.
void drawTrack(Workbench& wb, double x1, double y1, double x2, double y2);

} // namespace plovix
