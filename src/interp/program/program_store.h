// The program store `FileDataArray`: its extent, the split rule, procedure lookup and the lists
// that show it.
#pragma once

#include <string>
#include <string_view>

#include "interpreter.h"

namespace plovix {

// The number of program lines: the lines before the first empty element (at most 2000).
int programLength(const Interpreter& ip);
// Whether line i holds a program line: scans of the store stop at the first empty element and
// never look past element 2000.
inline bool isProgramLine(const Interpreter& ip, int i) {
    return ProgramTable::inRange(i) && !ip.FileDataArray[i].empty();
}
// The index of the first empty element, where appended lines go (2001 when the store is full).
inline int firstEmptyLine(const Interpreter& ip) {
    return programLength(ip) + 1;
}

// Empties every element from `from` to the end of the program.
void truncateProgram(Interpreter& ip, int from);

// The split rule, without its final trimming: text becomes store lines from element `start`.
// A CR, or an LF that does not follow a CR, ends a line that holds something other than
// blanks; characters 32..126 are kept; all others are dropped. `NoOfLines` follows the fill position. A text
// that overflows the store fails and leaves the store as it was.
void splitIntoStore(Interpreter& ip, std::string_view text, int start);

// Trims every program line in place and rebuilds `List1` ("Intermediate Contents"): the padded
// line number, two blanks and the line.
void refreshIntermediateList(Interpreter& ip);

// `MakeEmptyFileDataArray`: empties the program.
void MakeEmptyFileDataArray(Interpreter& ip);

// `WhereProcedure`: the index of the procedure's TO line ("TO ", the name, then a blank or the
// end of the line; exact case), the first one when several exist; 0 when there is none.
int WhereProcedure(const Interpreter& ip, std::string_view Procedure);

// `ProcedureList`: rebuilds `List3` with every TO line as stored.
void ProcedureList(Interpreter& ip);
// The user's procedures as "[NAME :INPUTS]   " each; temporary procedures left out.
std::string ProcedureListInStringForm(const Interpreter& ip);
// Clears `List3` and appends "NAME is Defined" to the history for every user procedure.
// Each TO line is left trimmed and followed by one blank.
void DefinedStatement(Interpreter& ip);

} // namespace plovix
