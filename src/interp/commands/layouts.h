// The four screen layouts: FS (full screen), SS (split screen), TS (text screen) and EDIT.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void fullScreen(CommandCall& call);  // FS
void splitScreen(CommandCall& call); // SS
void textScreen(CommandCall& call);  // TS
void editScreen(CommandCall& call);  // EDIT

} // namespace plovix
