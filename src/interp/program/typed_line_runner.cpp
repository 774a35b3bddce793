// The typed-line runner: a console line runs as a temporary procedure "TO #TEMP$n" at the end of
// the program store, which is removed again afterwards.
#include "typed_line_runner.h"

#include <limits>

#include "command_splitter.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "program_store.h"
#include "repeat_rewriting.h"
#include "runner.h"
#include "variable_operations.h"

namespace plovix {

namespace {

// The other lines of the store travel through a buffer of 100 lines when a leftover is removed.
using LeftoverBuffer = CheckedTable<std::string, 1, 100>;

// The line that is exactly `text`, at or after `from`; 0 when there is none.
int findLine(const Interpreter& ip, const std::string& text, int from) {
    for (int i = from; isProgramLine(ip, i); ++i)
        if (ip.FileDataArray[i] == text) return i;
    return 0;
}

// A typed line's own TO line, at or after `from`. Rewriting REPEAT lines above it moves it down,
// and TS leaves a blank after it, so neither its place nor its exact text can be relied on.
int findOwnToLine(const Interpreter& ip, const std::string& toLine, int from) {
    for (int i = from; isProgramLine(ip, i); ++i) {
        const std::string& line = ip.FileDataArray[i];
        if (line.starts_with(toLine) && line.find_first_not_of(' ', toLine.size()) == std::string::npos)
            return i;
    }
    return 0;
}

// Removes the temporary procedure whose TO line is `start`: through the first "END" line, the
// lines after it moving up.
void removeTemporaryProcedure(Interpreter& ip, int start) {
    const int end = findLine(ip, "END", start);
    if (end == 0) throw Failure("the temporary procedure has no END line");
    const int length = programLength(ip);
    const int shift = end - start + 1;
    for (int i = end + 1; i <= length; ++i)
        ip.FileDataArray[i - shift] = std::move(ip.FileDataArray[i]);
    for (int i = length - shift + 1; i <= length; ++i)
        ip.FileDataArray[i].clear();
}

// The first line that holds "TO #", a temporary procedure's TO line; 0 when there is none.
int firstLeftover(const Interpreter& ip) {
    for (int i = 1; isProgramLine(ip, i); ++i)
        if (ip.FileDataArray[i].find("TO #") != std::string::npos) return i;
    return 0;
}

// The next number of a temporary procedure; after 32767 the numbers start again at 1 (each
// temporary procedure is gone before the next line runs).
std::int16_t nextTempNumber(std::int16_t counter) {
    return counter == std::numeric_limits<std::int16_t>::max() ? std::int16_t{1}
                                                               : static_cast<std::int16_t>(counter + 1);
}

} // namespace

void ComplexExecutor(Interpreter& ip, std::string& ComplexData) {
    ip.TempProcCounter = nextTempNumber(ip.TempProcCounter);
    const std::string name = "#TEMP$" + plainForm(ip.TempProcCounter);
    const std::string toLine = "TO " + name;
    const int start = firstEmptyLine(ip);

    try {
        ip.FileDataArray[start] = toLine;
        ComplexData = trimmed(ComplexData);
        CommandSlots commands = CreateBodyArray(ip, ComplexData);
        int at = start + 1;
        for (int k = CommandSlots::first; k <= CommandSlots::last && !commands[k].empty(); ++k)
            ip.FileDataArray[at++] = std::move(commands[k]);
        ip.FileDataArray[at] = "END";
        RemoveAllRepeats(ip);
    } catch (const Failure&) {
        // Nothing follows this line's lines yet: take them all back, so that a line that cannot be
        // stored or rewritten does not stand in the way of the lines typed after it.
        if (const int own = findOwnToLine(ip, toLine, start); own != 0) truncateProgram(ip, own);
        throw;
    }

    Run1(ip, name);

    const int own = findOwnToLine(ip, toLine, start);
    removeTemporaryProcedure(ip, own != 0 ? own : start);
    RefreshFileDataArray(ip);
    CreateGlobalVariable(ip);
    refreshIntermediateList(ip);
    ProcedureList(ip);
}

bool IsTempProcedurePresent(const Interpreter& ip) {
    return firstLeftover(ip) != 0;
}

void RefreshFileDataArray(Interpreter& ip) {
    while (IsTempProcedurePresent(ip))
        TempFileDataArray(ip);
}

void TempFileDataArray(Interpreter& ip) {
    const int first = firstLeftover(ip);
    if (first == 0) return;
    const int length = programLength(ip);
    int last = findLine(ip, "END", first + 1);
    if (last == 0) last = length;

    // Filled completely before the store changes: more than 100 other lines fail here.
    LeftoverBuffer kept;
    int n = 0;
    for (int i = 1; i <= length; ++i)
        if (i < first || i > last) kept[++n] = ip.FileDataArray[i];
    for (int i = 1; i <= n; ++i)
        ip.FileDataArray[i] = std::move(kept[i]);
    for (int i = n + 1; i <= length; ++i)
        ip.FileDataArray[i].clear();
}

} // namespace plovix
