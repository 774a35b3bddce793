// REPEAT rewriting: every REPEAT line of the store becomes plain lines (a counter, a label, the
// commands, the counting and an IF that jumps back), outer loops first.
#pragma once

#include <string>

#include "expr/checked_table.h"
#include "interpreter.h"

namespace plovix {

// The expansion of one REPEAT line, slots 1..100; the slots after its lines are empty.
using Expansion = CheckedTable<std::string, 1, 100>;

// Rewrites REPEAT lines until none is left. A line that cannot be rewritten (its list cannot be
// cut, its count is outside 16 bits, it holds more than 93 commands, more than 1000 lines follow
// it, or the store would overflow) fails the rewriting and stays as it was.
void RemoveAllRepeats(Interpreter& ip);
// Whether any program line is a REPEAT line, one that begins with "REPEAT ". Every expansion
// line that begins so is shorter than the line rewritten, so the rewriting always ends.
bool IsRepeatPresent(const Interpreter& ip);
// The index of the first REPEAT line, or 0.
int SearchRepeatPos(const Interpreter& ip);
// Rewrites the first REPEAT line.
void RemoveSingleRepeat(Interpreter& ip);
// The bracketed list of line r: after its first "[" up to, not including, its last character.
std::string BodyFinder(const Interpreter& ip, int RepeatPosInFileDataArray);
// The count text of a REPEAT line, with the running procedure's inputs replaced; fails when its
// value is outside -32768..32767.
std::string RepeatNum(Interpreter& ip, const std::string& A);
// The expansion of the first REPEAT line; lengthens the counter and label names and shows them.
Expansion AddComponents(Interpreter& ip);
// Writes the expansion over the first REPEAT line, the lines after it following.
void RefreshRootArray(Interpreter& ip, const Expansion& Body);
// Shows the lengths of the REPEAT counter and label names in the Diagnosis panel (#- 3, $- 3).
void showRepeatNames(Interpreter& ip);

} // namespace plovix
