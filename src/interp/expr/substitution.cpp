// Variable substitution: XCOR and YCOR, the running procedure's inputs, the globals; the input chain.
#include "substitution.h"

#include "char_set.h"
#include "evaluator.h"
#include "failure.h"
#include "number_text.h"
#include "text_utils.h"
#include "variable_store.h"

namespace plovix {

namespace {

// VarValReplacer applies at most this many entries of the running procedure.
constexpr int kMostInputsApplied = 20;

// The characters that are not part of a name; VariablePresent also counts the blank as one.
constexpr CharSet kNotInName("()0123456789.+-*/%<>=! []");

bool endsName(char c) {
    return kNotInName.contains(c);
}

bool endsNameForPresence(char c) {
    return c != ' ' && endsName(c);
}

// The turtle's user position in steps, before rounding; half the window's size is taken in single
// precision.
double stepsX(const Host& host) {
    const float halfWidth = static_cast<float>(host.windowWidth()) / 2.0f;
    return checkedQuotient(host.turtleX() - halfWidth, host.resolution());
}

double stepsY(const Host& host) {
    const float halfHeight = static_cast<float>(host.windowHeight()) / 2.0f;
    return checkedQuotient(halfHeight - host.turtleY(), host.resolution());
}

// The padded form of a position rounded to one decimal, with a position of 1E15 or more written in
// digits: in exponent form the evaluator would cut it at the exponent's sign.
std::string positionText(double steps) {
    std::string digits = digitsForm(roundToDecimals(steps, 1));
    return digits.front() == '-' ? digits : " " + digits;
}

// Whether the text holds XCOR or YCOR, in any case.
bool mentionsPosition(std::string_view text) {
    for (std::size_t i = 0; i + 4 <= text.size(); ++i) {
        const char c = toCapital(text[i]);
        if ((c == 'X' || c == 'Y') && equalsNoCase(text.substr(i + 1, 3), "COR")) return true;
    }
    return false;
}

// Textreplace of word by value, called again on its own result at most `times` times. A call that
// replaces nothing leaves a text on which every later call changes nothing too.
void replaceRepeatedly(std::string& text, std::string_view word, const std::string& value,
                       std::size_t times) {
    for (std::size_t i = 0; i < times; ++i)
        if (!Textreplace(text, word, value)) break;
}

// The value of the first global for name, rounded to 2 decimals; 0 when there is none.
double globalValue(const VariableTable& store, std::string_view name) {
    const int used = usedSlots(store);
    for (int i = 1; i <= used; ++i) {
        const std::string& entry = store[i];
        if (isGlobalEntryFor(entry, name))
            return roundToDecimals(numericPrefix(std::string_view(entry).substr(name.size() + 1)), 2);
    }
    return 0;
}

} // namespace

std::optional<std::string_view> currentProcedure(std::string_view ControlString) {
    const auto dot = ControlString.rfind('.');
    const auto from = dot == std::string_view::npos ? 0 : dot + 1;
    const auto dash = ControlString.rfind('-');
    if (dash == std::string_view::npos || dash < from) return std::nullopt;
    return ControlString.substr(from, dash - from);
}

void ReplaceXcorAndYcor(Runtime& rt, std::string& Strn) {
    const std::size_t length = Strn.size();
    // The position is computed whether or not the text names it: with Resolution 0 it fails.
    const double x = stepsX(rt.host);
    const double y = stepsY(rt.host);
    if (length == 0) return;
    // Without either word every Textreplace call only pads the text, and the first call's padding
    // is the result: pad it without searching for the word.
    if (!mentionsPosition(Strn)) {
        padWithBlanks(Strn);
        return;
    }
    replaceRepeatedly(Strn, "XCOR", positionText(x), length);
    replaceRepeatedly(Strn, "YCOR", positionText(y), length);
}

void VarValReplacer(Runtime& rt, std::string& Exp) {
    trimInPlace(Exp);
    const auto proc = currentProcedure(rt.ControlString);
    if (!proc) return;

    const VariableTable& store = rt.VariableArray;
    const int used = usedSlots(store);
    int applied = 0;
    for (int i = 1; i <= used && applied < kMostInputsApplied; ++i) {
        const std::string_view entry = store[i];
        if (!entryBelongsTo(entry, *proc)) continue;
        ++applied;
        const auto dot = entry.find('.');
        const auto equals = entry.find('=');
        if (equals == std::string_view::npos || equals < dot) continue; // no name to cut: skipped
        const std::string_view name = entry.substr(dot + 1, equals - dot - 1);
        const std::string_view value = entry.substr(equals + 1);
        skipping([&] { Textreplace(Exp, name, value); });
    }
    trimInPlace(Exp);
}

void GlobalVariableReplacer(Runtime& rt, std::string& Exp) {
    for (;;) {
        const std::string_view name = VariableFinder(Exp);
        if (name.empty()) break;
        const auto at = static_cast<std::size_t>(name.data() - Exp.data());
        // The digits form: a value of 1E15 or more brings no letter E that a later pass would
        // take for a name.
        std::string value = digitsForm(globalValue(rt.VariableArray, name));
        if (value == "0") value.clear();
        // The text before the name, the value, and the text after the name without its leading
        // blanks (VariableFinder has trimmed its trailing ones).
        const auto after = Exp.find_first_not_of(' ', at + name.size());
        Exp.replace(at, (after == std::string::npos ? Exp.size() : after) - at, value);
        trimInPlace(Exp);
        if (!VariablePresent(Exp)) break;
    }
}

std::string_view VariableFinder(std::string& Exp) {
    trimInPlace(Exp);
    const std::string_view text(Exp);
    std::size_t i = 0;
    while (i < text.size() && endsName(text[i]))
        ++i;
    const std::size_t at = i;
    while (i < text.size() && !endsName(text[i]))
        ++i;
    return text.substr(at, i - at);
}

bool VariablePresent(const std::string& Exp) {
    for (char c : Exp)
        if (!endsNameForPresence(c)) return true;
    return false;
}

double inputChain(Runtime& rt, std::string& T) {
    ReplaceXcorAndYcor(rt, T);
    VarValReplacer(rt, T);
    GlobalVariableReplacer(rt, T);
    return ArithmeticEvaluator(T);
}

} // namespace plovix
