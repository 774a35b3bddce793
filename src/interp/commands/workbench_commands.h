// The workbench commands: BYE and QUIT, SOUND, WAIT, REFRESH, and the informational boxes of
// SAYDEVELOPER, SHOW PROCEDURE and SHOW DEVELOPER.
#pragma once

#include "commands/command_call.h"

namespace plovix {

void bye(CommandCall& call);            // BYE
void quit(CommandCall& call);           // QUIT
void sound(CommandCall& call);          // SOUND
void wait(CommandCall& call);           // WAIT
void refresh(CommandCall& call);        // REFRESH
void sayDeveloper(CommandCall& call);   // SAYDEVELOPER
void showProcedures(CommandCall& call); // SHOW PROCEDURE
void showDevelopers(CommandCall& call); // SHOW DEVELOPER, SHOW DEVELOPERS

} // namespace plovix
