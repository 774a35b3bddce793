// IF, ELSE and ENDIF: where the run goes on after an IF line or an ELSE line.
#include "if_processing.h"

#include <string>

#include "classifier.h"
#include "expr/evaluator.h"
#include "expr/substitution.h"
#include "program_store.h"

namespace plovix {

namespace {

// This IF's ELSE: the ELSE met at depth 1, counting nested IFs; none after an END line, when an
// ENDIF closes this IF, or at the end of the program.
int findElse(const Interpreter& ip, int No) {
    int depth = 1;
    for (int i = No + 1; isProgramLine(ip, i); ++i) {
        const StatementKind kind = keywordKind(ip.FileDataArray[i]);
        if (kind == StatementKind::End || (kind == StatementKind::EndIf && --depth == 0)) break;
        if (kind == StatementKind::If) ++depth;
        if (kind == StatementKind::Else && depth == 1) return i;
    }
    return 0;
}

// From line `from` on, IF and ENDIF lines are counted; the result is the first ENDIF line at which
// `closes(ifs, endIfs)` holds, or 0 at the end of the program (or after an END line, if asked).
template <typename Closes>
int findClosingEndIf(const Interpreter& ip, int from, bool stopAtEnd, Closes closes) {
    int ifs = 0;
    int endIfs = 0;
    for (int i = from; isProgramLine(ip, i); ++i) {
        const StatementKind kind = keywordKind(ip.FileDataArray[i]);
        if (kind == StatementKind::If) ++ifs;
        if (kind == StatementKind::EndIf && closes(ifs, ++endIfs)) return i;
        if (kind == StatementKind::End && stopAtEnd) break;
    }
    return 0;
}

} // namespace

int Ifprocessor(Interpreter& ip, int No) {
    const std::string& line = ip.FileDataArray[No];
    const auto blank = line.find(' ');
    std::string condition = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    ReplaceXcorAndYcor(ip, condition);
    VarValReplacer(ip, condition);
    GlobalVariableReplacer(ip, condition);
    if (RelationEvaluator(condition)) return No + 1;

    // The searches read the store and change nothing, so only a false condition needs them.
    if (const int elseLine = findElse(ip, No); elseLine != 0) return elseLine + 1;
    return findClosingEndIf(ip, No, true, [](int ifs, int endIfs) { return endIfs == ifs; });
}

std::optional<int> lineAfterElse(const Interpreter& ip, int No) {
    const int endIf = findClosingEndIf(ip, No, false, [](int ifs, int endIfs) { return endIfs > ifs; });
    if (endIf == 0) return std::nullopt;
    return endIf + 1;
}

} // namespace plovix
