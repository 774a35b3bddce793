// The input chain as the dispatcher runs it, step by step, and the messages and moves that the
// command families share.
#include "commands/command_call.h"

#include <cmath>
#include <limits>

#include "commands/command_values.h"
#include "expr/evaluator.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/substitution.h"
#include "expr/text_utils.h"

namespace plovix {

void substituteInput(Workbench& wb, std::string& text) {
    Runtime& rt = wb.interp;
    // Each step's result replaces the text; a failing step leaves it as it was.
    skipping([&] { ReplaceXcorAndYcor(rt, text); });
    skipping([&] { VarValReplacer(rt, text); });
    skipping([&] { GlobalVariableReplacer(rt, text); });
}

double evaluateText(std::string& text) {
    double value = 0;
    // When the evaluator fails, the value stays 0 rather than a partial result.
    skipping([&] { value = ArithmeticEvaluator(text); });
    return value;
}

double evaluateInput(Workbench& wb, std::string& text) {
    substituteInput(wb, text);
    return evaluateText(text);
}

void evaluateArguments(CommandCall& call) {
    call.value = evaluateInput(call.wb, call.Arguments);
}

bool requiredInput(CommandCall& call) {
    evaluateArguments(call);
    // The missing-input test sees Arguments as the chain left it, since evaluateArguments rewrites
    // it in place.
    if (!isMissing(call.Arguments)) return true;
    paramiterMissing(call, MsgButtons::AbortRetryIgnore);
    return false;
}

double evaluateWord(CommandCall& call, int n) {
    std::string word;
    skipping([&] { word = GiveWord(call.Arguments, n); });
    return evaluateInput(call.wb, word);
}

void showMessage(Workbench& wb, const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                 const std::string& title) {
    wb.dialogs.messageBox(prompt, buttons, icon, title);
}

void paramiterMissing(CommandCall& call, MsgButtons buttons, MsgIcon icon, const std::string& title) {
    showMessage(call.wb, "Required Paramiter Missing After " + call.FirstWord, buttons, icon, title);
}

void fenceRefusal(Workbench& wb) {
    showMessage(wb, "The Plovix Turtle can not move outside of the Fence");
}

std::int16_t scaledWhole16(double value, double resolution) {
    std::int16_t whole = 0;
    skipping([&] { whole = toWhole16(value); });
    // The second conversion works on the already whole number. For example, 3.5 becomes 4 (halves
    // to even), and with resolution 50 the length is 200. If the first conversion fails, 0 ×
    // resolution gives 0.
    skipping([&] { whole = toWhole16(whole * resolution); });
    return whole;
}

bool singleAtMost(double v, float bound) {
    // Written as a negated test so that NaN, for which every comparison is false, fails along with
    // infinities and values beyond float's range.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
    return static_cast<float>(v) <= bound;
}

void drawTrack(Workbench& wb, double x1, double y1, double x2, double y2) {
    // Only a pen that is up skips the line; down and erase both draw in whatever fore colour the
    // canvas holds.
    if (wb.state.PenState == kPenUp) return;
    wb.canvas->line(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2));
}

} // namespace plovix
