// The program store `FileDataArray`: its extent, the split rule, procedure lookup and the lists
// that show it.
#include "program_store.h"

#include <algorithm>
#include <vector>

#include "classifier.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"

namespace plovix {

int programLength(const Interpreter& ip) {
    int n = 0;
    while (isProgramLine(ip, n + 1))
        ++n;
    return n;
}

void truncateProgram(Interpreter& ip, int from) {
    for (int i = std::max(from, ProgramTable::first); isProgramLine(ip, i); ++i)
        ip.FileDataArray[i].clear();
}

void splitIntoStore(Interpreter& ip, std::string_view text, int start) {
    int current = start;
    try {
        ip.NoOfLines = static_cast<std::int16_t>(current);
        unsigned char previous = 0;
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            // LF alone ends a line as CR does, so that files written on this system load line by
            // line; the LF of a CR LF pair stays without effect.
            const bool lineFeedAlone = code == 10 && previous != 13;
            previous = code;
            if (code == 13 || lineFeedAlone) {
                std::string& line = ip.FileDataArray[current];
                if (line.find_first_not_of(' ') != std::string::npos)
                    ip.NoOfLines = static_cast<std::int16_t>(++current);
            } else if (code >= 32 && code <= 126) {
                ip.FileDataArray[current] += c;
            }
        }
    } catch (const Failure&) {
        // Past the last element: take back what this text wrote.
        for (int i = start; i <= ProgramTable::last; ++i)
            ip.FileDataArray[i].clear();
        throw;
    }
}

void refreshIntermediateList(Interpreter& ip) {
    std::vector<std::string> rows;
    for (int i = 1; isProgramLine(ip, i); ++i) {
        std::string& line = ip.FileDataArray[i];
        line = trimmed(line);
        rows.push_back(paddedForm(i) + "  " + line);
    }
    ip.host.setList1(rows);
}

void MakeEmptyFileDataArray(Interpreter& ip) {
    truncateProgram(ip, 1);
}

int WhereProcedure(const Interpreter& ip, std::string_view Procedure) {
    std::string key = "#TO ";
    key.append(Procedure);
    const std::string_view keyInLine = std::string_view(key).substr(1);
    for (int i = 1; isProgramLine(ip, i); ++i) {
        const std::string& line = ip.FileDataArray[i];
        // "#" followed by the line contains "#TO name": at the start of the line, or after a "#".
        std::size_t end;
        if (line.starts_with(keyInLine))
            end = keyInLine.size();
        else if (const auto at = line.find(key); at != std::string::npos)
            end = at + key.size();
        else
            continue;
        if (end == line.size() || line[end] == ' ') return i;
    }
    return 0;
}

void ProcedureList(Interpreter& ip) {
    std::vector<std::string> rows;
    for (int i = 1; isProgramLine(ip, i); ++i)
        if (WhatIsThis(ip, ip.FileDataArray[i]) == StatementKind::To) rows.push_back(ip.FileDataArray[i]);
    ip.host.setList3(rows);
}

std::string ProcedureListInStringForm(const Interpreter& ip) {
    std::string result;
    for (int i = 1; isProgramLine(ip, i); ++i) {
        const std::string& line = ip.FileDataArray[i];
        if (WhatIsThis(ip, line) != StatementKind::To || line.find('#') != std::string::npos) continue;
        result += '[';
        result.append(line, 3);
        result += "]   ";
    }
    return result;
}

void DefinedStatement(Interpreter& ip) {
    ip.host.setList3({});
    for (int i = 1; isProgramLine(ip, i); ++i) {
        std::string& line = ip.FileDataArray[i];
        if (WhatIsThis(ip, line) != StatementKind::To) continue;
        const std::string name = GiveWord(line, 2);
        if (name.find_first_of("$#") == std::string::npos) ip.host.addHistoryRow(name + " is Defined");
    }
}

} // namespace plovix
