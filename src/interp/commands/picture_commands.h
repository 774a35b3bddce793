// The picture commands: SAVEPICTURE, LOADPICTURE and SLIDESHOW, and the canvas picture that they
// and the open dialog show.
#pragma once

#include <string>

#include "commands/command_call.h"

namespace plovix {

// Makes the picture file `name` (a user's path) the canvas picture, under a cleared drawing.
// Fails, changing nothing, when the file is missing or no picture that can be read.
void showPictureFile(Workbench& wb, const std::string& name);

void savePicture(CommandCall& call); // SAVEPICTURE
void loadPicture(CommandCall& call); // LOADPICTURE
void slideShow(CommandCall& call);   // SLIDESHOW

} // namespace plovix
