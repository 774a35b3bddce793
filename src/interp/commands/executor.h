// The command dispatcher: runs one primitive command line against the turtle, the canvas and
// the window, then its closing steps.
#pragma once

#include <string>

#include "commands/workbench.h"

namespace plovix {

// Runs one command line. CommandLine is trimmed in place (the runner hands in the stored program
// line itself). No failure leaves it: a failing step is skipped and the next one runs.
void Executor(Workbench& wb, std::string& CommandLine);

// After every line, whatever it did: the turtle figure placed, the status caption rewritten when
// the details mode is on, and the canvas shown. Each step is skipped on its own when it fails.
void closingSteps(Workbench& wb);

} // namespace plovix
