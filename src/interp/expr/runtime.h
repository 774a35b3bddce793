// The expression layer's shared state: the variable store and the control string.
#pragma once

#include <string>

#include "host.h"
#include "variable_table.h"

namespace plovix {

// State that lives for the whole run and that substitution reads. The program layer builds on it.
struct Runtime {
    explicit Runtime(Host& h) : host(h) {}

    Host& host;
    // `VariableArray`: "" ends the used part, " " is a hole, NAME=value a global,
    // PROC.NAME=text an input of a running procedure.
    VariableTable VariableArray;
    // The runner's call path; "." while nothing runs.
    std::string ControlString = ".";
};

} // namespace plovix
