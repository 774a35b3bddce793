// The panel commands: the Diagnosis panel, the palette, the axes, the clock and the details
// caption shown and hidden; the start-up picture and the turtle figure; the text screen cleared.
#include "commands/panels.h"

#include <array>
#include <string_view>

#include "commands/file_dialogs.h"
#include "commands/workbench_commands.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

void showAxes(Workbench& wb, bool visible) {
    wb.Line5->setVisible(visible);
    wb.Line6->setVisible(visible);
}

void showFigure(Workbench& wb, bool visible) {
    wb.Shape2->setVisible(visible);
    for (Line* side : {wb.Line1, wb.Line2, wb.Line3})
        side->setVisible(visible);
}

void showDiagnosis(CommandCall& call) {
    call.wb.Frame1->setVisible(true);
}

void showPalette(CommandCall& call) {
    // At the place and size it last had.
    call.wb.Picture2->setVisible(true);
}

void showGrid(CommandCall& call) {
    showAxes(call.wb, true);
}

void startClock(CommandCall& call) {
    call.wb.Timer4->setEnabled(true);
}

// The clock would overwrite the details within a second: it stops.
void showDetails(CommandCall& call) {
    call.wb.Timer4->setEnabled(false);
    call.st.DetailsOn = true;
}

struct SubWord {
    std::string_view word;
    CommandHandler run;
};

constexpr std::array<SubWord, 12> kSubWords = {{
    {"DIA", showDiagnosis},
    {"DIAGNOSIS", showDiagnosis},
    {"PAL", showPalette},
    {"PALLETE", showPalette},
    {"GRID", showGrid},
    {"TIME", startClock},
    {"DETAILS", showDetails},
    {"PROCEDURE", showProcedures},
    {"DEVELOPER", showDevelopers},
    {"DEVELOPERS", showDevelopers},
    {"OPEN", showOpenDialog},
    {"SAVEAS", showSaveAsDialog},
}};

} // namespace

void showPanel(CommandCall& call) {
    // The rest of the line as typed, without substitution; the whole of it must be the sub-word.
    const std::string subWord = toCapitals(trimmed(call.Arguments));
    for (const SubWord& entry : kSubWords)
        if (entry.word == subWord) entry.run(call);
}

void hidePanels(CommandCall& call) {
    Workbench& wb = call.wb;
    wb.Frame1->setVisible(false);
    wb.Timer4->setEnabled(false);
    wb.Picture2->setVisible(false);
    call.st.DetailsOn = false;
    showAxes(wb, false);
    wb.Form1->setCaption(kApplicationTitle);
}

void hidePicture(CommandCall& call) {
    // The start-up texts stay; CS hides them too.
    call.wb.Image1->setVisible(false);
}

void hideTurtle(CommandCall& call) {
    showFigure(call.wb, false);
}

void showTurtle(CommandCall& call) {
    showFigure(call.wb, true);
}

void clearText(CommandCall& call) {
    Workbench& wb = call.wb;
    wb.List4->clear();
    for (TextBox* box : wb.Text1)
        box->setText("");
    // The focus timer's tick puts the cursor into the first box once the line has ended; with the
    // console panel hidden it finds no box to focus and simply stops.
    wb.Timer2->setEnabled(true);
}

} // namespace plovix
