// The program editor's keys: F2 back to the split screen with the program re-read from the editor,
// F3 and F4 to the text and full screens, F9 the load dialog, F10 save as.
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"
#include "program/program_files.h"
#include "program/program_store.h"
#include "ui/console.h"
#include "ui/form1.h"

namespace plovix {

void Form1::Text2_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == fkey::F2) rereadProgram();
    if (KeyCode == fkey::F3) runCommand("TS");
    if (KeyCode == fkey::F4) runCommand("FS");
    if (KeyCode == fkey::F9) loadDialog();
    if (KeyCode == fkey::F10) saveProgramAs();
}

void Form1::rereadProgram() {
    TextBox& editor = *wb_.Text2;
    runCommand("SS");
    editor.setText(toCapitals(editor.text()));
    skipping([&] {
        std::string text = editor.text();
        editor.setText(SpaceFilter(text));
    });
    MakeEmptyFileDataArray(interp_);
    const bool filled = skipping([&] { FillFiledataArrayFromEdit(interp_); });
    if (!filled) {
        // Nothing half-read stays to run; the editor keeps the whole text.
        MakeEmptyFileDataArray(interp_);
        refreshIntermediateList(interp_);
        ProcedureList(interp_);
        messageBox("Unable to Load Program From Editor", MsgButtons::OK, MsgIcon::Critical,
                   kApplicationTitle);
    }
}

void Form1::saveProgramAs() {
    const std::string answer = dialogs_.inputBox("Enter the file name", "Save As", state_.CurrentFileName);
    const std::string name = answer + ".LGO";
    if (!skipping([&] { SaveAs(interp_, name); }))
        messageBox("Unable to Save File " + name, MsgButtons::OK, MsgIcon::Critical, kApplicationTitle);
}

} // namespace plovix
