// The file dialogs of SHOW: OPEN loads a program or shows a picture, SAVEAS saves the editor text.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void showOpenDialog(CommandCall& call);   // SHOW OPEN
void showSaveAsDialog(CommandCall& call); // SHOW SAVEAS

} // namespace plovix
