// Variable substitution: XCOR and YCOR, the running procedure's inputs, the globals; the input chain.
#include "substitution.h"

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
bool endsName(char c) {
    return std::string_view("()0123456789.+-*/%<>=! []").find(c) != std::string_view::npos;
}

bool endsNameForPresence(char c) {
    return c != ' ' && endsName(c);
}

struct NameSpan {
    std::size_t at = std::string_view::npos;
    std::size_t length = 0;
};

NameSpan findName(std::string_view text) {
    NameSpan span;
    std::size_t i = 0;
    while (i < text.size() && endsName(text[i]))
        ++i;
    if (i == text.size()) return span;
    span.at = i;
    while (i < text.size() && !endsName(text[i]))
        ++i;
    span.length = i - span.at;
    return span;
}

// The turtle's user position, rounded to one decimal; half the window's size is taken in single
// precision.
double userX(const Host& host) {
    const float halfWidth = static_cast<float>(host.windowWidth()) / 2.0f;
    return roundToDecimals(checkedQuotient(host.turtleX() - halfWidth, host.resolution()), 1);
}

double userY(const Host& host) {
    const float halfHeight = static_cast<float>(host.windowHeight()) / 2.0f;
    return roundToDecimals(checkedQuotient(halfHeight - host.turtleY(), host.resolution()), 1);
}

// The padded form, with a position of 1E15 or more written in digits: in exponent form the
// evaluator would cut it at the exponent's sign.
std::string positionText(double v) {
    std::string digits = digitsForm(v);
    return digits.front() == '-' ? digits : " " + digits;
}

// Replaces the delimited occurrences of word one at a time, at most `times` calls. A call that
// changes nothing leaves a text on which every later call changes nothing too.
void replaceRepeatedly(std::string& text, std::string_view word, const std::string& value,
                       std::size_t times) {
    for (std::size_t i = 0; i < times; ++i) {
        std::string next = Textreplace(text, word, value);
        const bool unchanged = next == text;
        text = std::move(next);
        if (unchanged) break;
    }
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

std::string ReplaceXcorAndYcor(Runtime& rt, std::string& Strn) {
    const std::size_t length = Strn.size();
    const std::string xText = positionText(userX(rt.host));
    const std::string yText = positionText(userY(rt.host));
    replaceRepeatedly(Strn, "XCOR", xText, length);
    replaceRepeatedly(Strn, "YCOR", yText, length);
    return Strn;
}

std::string VarValReplacer(Runtime& rt, std::string& Exp) {
    Exp = trimmed(Exp);
    const auto proc = currentProcedure(rt.ControlString);
    if (!proc) return Exp;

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
        skipping([&] { Exp = Textreplace(Exp, name, value); });
    }
    return trimmed(Exp);
}

std::string GlobalVariableReplacer(Runtime& rt, std::string& Exp) {
    for (;;) {
        Exp = trimmed(Exp);
        const NameSpan span = findName(Exp);
        if (span.length == 0) break;
        const std::string_view name = std::string_view(Exp).substr(span.at, span.length);
        // The digits form: a value of 1E15 or more brings no letter E that a later pass would
        // take for a name.
        std::string value = digitsForm(globalValue(rt.VariableArray, name));
        if (value == "0") value.clear();
        std::string next = Exp.substr(0, span.at);
        next += value;
        next += trimmed(std::string_view(Exp).substr(span.at + span.length));
        Exp = trimmed(next);
        if (!VariablePresent(Exp)) break;
    }
    return Exp;
}

std::string VariableFinder(std::string& Exp) {
    Exp = trimmed(Exp);
    const NameSpan span = findName(Exp);
    return span.length == 0 ? std::string() : Exp.substr(span.at, span.length);
}

bool VariablePresent(const std::string& Exp) {
    for (char c : Exp)
        if (!endsNameForPresence(c)) return true;
    return false;
}

double inputChain(Runtime& rt, std::string& T) {
    T = ReplaceXcorAndYcor(rt, T);
    T = VarValReplacer(rt, T);
    T = GlobalVariableReplacer(rt, T);
    return ArithmeticEvaluator(T);
}

} // namespace plovix
