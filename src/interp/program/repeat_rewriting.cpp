// REPEAT rewriting: every REPEAT line of the store becomes plain lines (a counter, a label, the
// commands, the counting and an IF that jumps back), outer loops first.
#include "repeat_rewriting.h"

#include <algorithm>
#include <memory>

#include "command_splitter.h"
#include "expr/evaluator.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/substitution.h"
#include "program_store.h"

namespace plovix {

namespace {

// Only a line that begins with "REPEAT ": one that holds "#REPEAT " further on would keep its
// "#REPEAT " in the count text of its expansion and be rewritten again and again.
bool isRepeatLine(const std::string& line) {
    return line.starts_with("REPEAT ");
}

// The lines after the REPEAT line travel through a buffer of 1000 lines.
using LineBuffer = CheckedTable<std::string, 1, 1000>;

} // namespace

void RemoveAllRepeats(Interpreter& ip) {
    while (IsRepeatPresent(ip))
        RemoveSingleRepeat(ip);
}

bool IsRepeatPresent(const Interpreter& ip) {
    return SearchRepeatPos(ip) != 0;
}

int SearchRepeatPos(const Interpreter& ip) {
    for (int i = 1; isProgramLine(ip, i); ++i)
        if (isRepeatLine(ip.FileDataArray[i])) return i;
    return 0;
}

void RemoveSingleRepeat(Interpreter& ip) {
    // The list is cut once only for its messages; the expansion cuts it again.
    std::string body = BodyFinder(ip, SearchRepeatPos(ip));
    CreateBodyArray(ip, body);
    RefreshRootArray(ip, AddComponents(ip));
}

std::string BodyFinder(const Interpreter& ip, int RepeatPosInFileDataArray) {
    const std::string& line = ip.FileDataArray[RepeatPosInFileDataArray];
    const auto open = line.find('[');
    if (open == std::string::npos || open + 1 >= line.size()) return "";
    return line.substr(open + 1, line.size() - open - 2);
}

std::string RepeatNum(Interpreter& ip, const std::string& A) {
    // From the 8th character (after "REPEAT ") up to the first "[" or the end.
    const std::size_t from = std::min<std::size_t>(7, A.size());
    const std::size_t to = std::min(A.find('['), A.size());
    if (to < from) throw Failure("REPEAT list before its count");
    std::string count = A.substr(from, to - from);
    VarValReplacer(ip, count);
    // Checked once, not used: the IF line of the expansion evaluates the count on every pass.
    std::string check = count;
    GlobalVariableReplacer(ip, check);
    toWhole16(ArithmeticEvaluator(check));
    return trimmed(count);
}

Expansion AddComponents(Interpreter& ip) {
    const int r = SearchRepeatPos(ip);
    if (r != 0) {
        ip.RepeatCounterName += '#';
        ip.RepeatLabelName += '$';
        showRepeatNames(ip);
    }
    const std::string& counter = ip.RepeatCounterName;
    const std::string& label = ip.RepeatLabelName;
    const std::string count = RepeatNum(ip, ip.FileDataArray[r]);

    Expansion lines;
    int n = 1;
    lines[n++] = "MAKE " + counter + " 1";
    lines[n++] = "LABEL " + label;
    std::string body = BodyFinder(ip, r);
    CommandSlots commands = CreateBodyArray(ip, body);
    for (int k = CommandSlots::first; k <= CommandSlots::last && !commands[k].empty(); ++k)
        lines[n++] = std::move(commands[k]);
    lines[n++] = "MAKE " + counter + " " + counter + "+1";
    lines[n++] = "IF " + counter + "<=" + count;
    lines[n++] = "GOTO " + label;
    lines[n++] = "ENDIF";
    return lines;
}

void RefreshRootArray(Interpreter& ip, const Expansion& Body) {
    const int r = SearchRepeatPos(ip);
    const int length = programLength(ip);

    // Everything is checked before the store changes, so a failure leaves the REPEAT line as it was.
    int bodyLines = 0;
    while (!Body[bodyLines + 1].empty()) // a full expansion has no empty slot: it fails here
        ++bodyLines;
    auto saved = std::make_unique<LineBuffer>();
    int savedLines = 0;
    for (int i = r + 1; i <= length; ++i)
        (*saved)[++savedLines] = ip.FileDataArray[i];
    if (!ProgramTable::inRange(r + bodyLines + savedLines - 1)) throw Failure("the program store is full");

    int to = r;
    for (int k = 1; k <= bodyLines; ++k)
        ip.FileDataArray[to++] = Body[k];
    for (int k = 1; k <= savedLines; ++k)
        ip.FileDataArray[to++] = std::move((*saved)[k]);
}

void showRepeatNames(Interpreter& ip) {
    ip.host.setLabel17("#-" + paddedForm(static_cast<double>(ip.RepeatCounterName.size())));
    ip.host.setLabel18("$-" + paddedForm(static_cast<double>(ip.RepeatLabelName.size())));
}

} // namespace plovix
