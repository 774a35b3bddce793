// The runner's call path `ControlString`: "." then one segment NAME-LINE per active procedure,
// outermost first, joined by ".".
#include "control_string.h"

#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/substitution.h"
#include "program_store.h"

namespace plovix {

namespace {

// From the last "." to the end (all of the text when it has none).
std::string_view lastSegment(std::string_view s) {
    const auto dot = s.rfind('.');
    return dot == std::string_view::npos ? s : s.substr(dot);
}

} // namespace

std::string_view FirstPartExtractor(std::string_view Strn) {
    const auto dash = Strn.rfind('-');
    return Strn.substr(0, dash == std::string_view::npos ? 0 : dash + 1);
}

std::int16_t EndValExtractor(std::string_view Strn) {
    const auto dash = Strn.rfind('-');
    const std::string_view number = dash == std::string_view::npos ? Strn : Strn.substr(dash + 1);
    return toWhole16(numericPrefix(trimmed(number)));
}

std::string_view CurrentProcedureRemover(std::string_view CtrlStr) {
    const auto last = CtrlStr.rfind('.');
    // Fewer than two ".": no "." before the last one.
    if (last == std::string_view::npos || last == 0 || CtrlStr.rfind('.', last - 1) == std::string_view::npos)
        return ".";
    return CtrlStr.substr(0, last);
}

std::string GetProcNameFromProcedureCall(std::string_view ProcCall) {
    return trimmed(ProcCall.substr(0, ProcCall.find(' ')));
}

void RecursionChecker(std::string& CtrlStr) {
    const std::string_view outer = CurrentProcedureRemover(CtrlStr);
    // A segment holds one "." at its start, so a text that ends with one ends with its last segment.
    if (CtrlStr.ends_with(lastSegment(outer))) CtrlStr = std::string(outer);
}

std::string CurrentProcedureName(const Interpreter& ip) {
    if (ip.ControlString == ".") return "";
    const auto name = currentProcedure(ip.ControlString);
    if (!name) throw Failure("no procedure name in the control string");
    return trimmed(*name);
}

int LabelPos(const Interpreter& ip, std::string_view LabelName) {
    int found = 0;
    for (int i = 1; isProgramLine(ip, i); ++i) {
        const std::string& line = ip.FileDataArray[i];
        if (line.size() == LabelName.size() + 6 && line.starts_with("LABEL ") && line.ends_with(LabelName))
            found = i;
    }
    return found;
}

std::vector<std::string> activeProcedures(std::string_view CtrlStr) {
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from < CtrlStr.size()) {
        auto dot = CtrlStr.find('.', from);
        if (dot == std::string_view::npos) dot = CtrlStr.size();
        const std::string_view segment = CtrlStr.substr(from, dot - from);
        const auto dash = segment.rfind('-');
        if (dash != std::string_view::npos) names.push_back(trimmed(segment.substr(0, dash)));
        from = dot + 1;
    }
    return names;
}

} // namespace plovix
