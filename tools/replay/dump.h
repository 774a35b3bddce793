// The transcript lines of `dump WHAT`: the shared state, the canvas and any control's fields.
#pragma once

#include <string>
#include <vector>

#include "script.h"
#include "ui/form1.h"

namespace plovix::replay {

// The lines that `dump` prints for WHAT (a state name, or a control name with the fields asked).
// Throws ActionError for an unknown control or field.
std::vector<std::string> dumpLines(Form1& form, const std::string& what, const std::vector<Word>& fields);

// A number in the system's plain form.
std::string number(double value);

} // namespace plovix::replay
