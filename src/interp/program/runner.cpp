// The procedure runner `Run1`: one loop that runs a procedure and every procedure it calls, line
// by line, under the control string.
#include "runner.h"

#include "classifier.h"
#include "control_string.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"
#include "expr/variable_store.h"
#include "if_processing.h"
#include "program_store.h"
#include "variable_operations.h"

namespace plovix {

namespace {

enum class LineEnd {
    Next, // go on with line i
    Halt, // an undeclared label: leave the control string as it is
    Stop, // the run cannot go on: end it cleanly
};

bool running(const std::string& cs) {
    return cs != "." && cs != " " && !cs.empty();
}

// The innermost segment now runs line i: the control string's first part, then i.
void setNextLine(Interpreter& ip, int i, bool padded) {
    std::string& cs = ip.ControlString;
    cs.resize(FirstPartExtractor(cs).size());
    if (padded)
        appendPaddedForm(cs, i);
    else
        appendPlainForm(cs, i);
}

// One line of the run. Each statement that fails is skipped and the next one runs, as the runner
// always does; a line whose failure leaves i where it was would only run again, so it stops.
LineEnd runLine(Interpreter& ip, int& i) {
    // A line number outside the store, or the empty element past the program's last line: the run
    // has left the program and cannot come back.
    std::string* current = nullptr;
    if (!skipping([&] { current = &ip.FileDataArray[i]; }) || current->empty()) return LineEnd::Stop;
    std::string& line = *current;
    const StatementKind kind = WhatIsThis(ip, line);

    const int before = i;
    bool failed = false;
    const auto step = [&](auto&& statement) {
        if (!skipping(statement)) failed = true;
    };
    std::string& cs = ip.ControlString;

    switch (kind) {
    case StatementKind::Primitive:
        step([&] { ip.host.execute(line); });
        setNextLine(ip, ++i, true);
        break;
    case StatementKind::Other: {
        std::string word;
        step([&] { word = GiveWord(line, 1); });
        if (WhereProcedure(ip, word) == 0) {
            setNextLine(ip, ++i, true);
            break;
        }
        step([&] { CreateLocalVariable(ip, line); });
        const std::string callee = GetProcNameFromProcedureCall(line);
        cs.resize(FirstPartExtractor(cs).size());
        cs += paddedForm(i) + "." + callee;
        i = WhereProcedure(ip, callee) + 1;
        cs += "-" + paddedForm(i);
        break;
    }
    case StatementKind::To:
        setNextLine(ip, ++i, false);
        break;
    case StatementKind::End:
        step([&] { ip.CurrentProcName = CurrentProcedureName(ip); });
        if (const auto dot = cs.rfind('.'); dot == 0 || dot == std::string::npos) {
            cs = "."; // the outermost procedure ends
        } else {
            cs.erase(dot);
            step([&] { i = EndValExtractor(cs) + 1; });
            setNextLine(ip, i, false);
        }
        step([&] { DeleteLocalVariable(ip, ip.CurrentProcName); });
        break;
    case StatementKind::Goto: {
        const std::string label = line.size() > 5 ? line.substr(5) : std::string();
        const int target = LabelPos(ip, label);
        if (target == 0) {
            showMessage(ip, "UnDeclared Label: " + label + " in Goto Statement");
            return LineEnd::Halt;
        }
        i = target;
        cs = trimmed(FirstPartExtractor(cs)) + plainForm(i);
        break;
    }
    case StatementKind::Label:
        step([&] { i = EndValExtractor(cs) + 1; });
        setNextLine(ip, i, false);
        break;
    case StatementKind::If:
        step([&] { i = Ifprocessor(ip, i); });
        setNextLine(ip, i, true);
        break;
    case StatementKind::EndIf:
        setNextLine(ip, ++i, true);
        break;
    case StatementKind::Else:
        if (const auto next = lineAfterElse(ip, i)) {
            i = *next;
            setNextLine(ip, i, true);
        } else {
            showMessage(ip, "Misplaced Else");
            cs = ".";
        }
        break;
    case StatementKind::Make:
        step([&] { VariableUpdate(ip, i); });
        setNextLine(ip, ++i, true);
        break;
    case StatementKind::ArithmeticExpression:
    case StatementKind::RelationalExpression:
        break;
    }

    if (cs == "1") cs = ".";
    trimInPlace(cs);
    RecursionChecker(cs);

    // One-word expressions are shown through the dispatcher after the corrections.
    if (kind == StatementKind::ArithmeticExpression || kind == StatementKind::RelationalExpression) {
        std::string shown = (kind == StatementKind::ArithmeticExpression ? "AEXP " : "REXP ") + line;
        step([&] { ip.host.execute(shown); });
        setNextLine(ip, ++i, true);
    }
    return failed && i == before ? LineEnd::Stop : LineEnd::Next;
}

} // namespace

void abandonRun(Interpreter& ip) {
    ip.host.setLabel19(ip.ControlString);
    for (std::string name : activeProcedures(ip.ControlString))
        skipping([&] { DeleteLocalVariable(ip, name); });
    ip.ControlString = ".";
}

void Run1(Interpreter& ip, const std::string& Procedure) {
    int i = WhereProcedure(ip, Procedure);
    if (i != 0) {
        ip.ControlString += Procedure + "-" + paddedForm(i);
        while (running(ip.ControlString)) {
            const LineEnd end = runLine(ip, i);
            if (end == LineEnd::Halt) break;
            if (end == LineEnd::Stop || (running(ip.ControlString) && ip.host.pollStop())) {
                abandonRun(ip);
                return;
            }
        }
    }
    ip.host.setLabel19(ip.ControlString);
}

} // namespace plovix
