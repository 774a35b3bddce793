// The command splitter: a text holding several commands cut into single commands.
#pragma once

#include <string>

#include "expr/checked_table.h"
#include "interpreter.h"

namespace plovix {

// The commands in order, slots 1..200; the slots after the last command are empty.
using CommandSlots = CheckedTable<std::string, 1, 200>;

// `CreateBodyArray`: cuts Body into commands by the input counts of their first words; REPEAT
// runs through its bracketed list, PRINT, WRITE, WRITERGB and MESSAGE through their second double
// quote, "(SUM" and "(PRODUCT" take the rest. Body is consumed. "Missing [" and "] Absent" end the
// cutting with the commands cut before them. Any failure (a 201st command) sets `ControlString`
// to "." and passes on.
CommandSlots CreateBodyArray(Interpreter& ip, std::string& Body);

} // namespace plovix
