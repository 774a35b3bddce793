// The file commands: COMMANDLIST, LOAD and HELP, and the rule that puts the program's folder in
// front of a bare file name.
#pragma once

#include <string>
#include <string_view>

#include "commands/command_call.h"

namespace plovix {

// A name without a folder part ("\", or this file system's "/") is taken in the program's folder:
// `AppPath`, "\" and the name. A name with one is used as it stands.
std::string inProgramFolder(const Workbench& wb, const std::string& name);

// Whether the file name in `Arguments` (as typed, without substitution) is given; when it is
// missing, the missing-input message with Abort, Retry and Ignore.
bool fileNameGiven(CommandCall& call);

void writeCommandList(CommandCall& call); // COMMANDLIST
void load(CommandCall& call);             // LOAD
void help(CommandCall& call);             // HELP

} // namespace plovix
