// The command console: the command boxes' keys (Enter runs the typed line), the history list's and
// the canvas's keys, the canvas click, and the load dialog that all key handlers share.
#include "ui/console.h"

#include "commands/executor.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"
#include "program/runner.h"
#include "program/typed_line_runner.h"
#include "ui/form1.h"

namespace plovix {

namespace {

constexpr int kLastBox = 4;

} // namespace

void Form1::runCommand(std::string line) {
    Executor(wb_, line);
}

void Form1::runTypedLine(std::string& line) {
    const RunGuard::Scope running(runGuard_);
    try {
        skipping([&] { ComplexExecutor(interp_, line); });
    } catch (...) {
        // A fault, not a failing step: the window's event dispatch reports it. The run it cut
        // short must not stand in the way of the next typed line.
        abandonRun(interp_);
        throw;
    }
}

void Form1::loadDialog() {
    const std::string answer = dialogs_.inputBox("Enter the File Name", "Load Plovix File", "");
    if (!answer.empty()) runCommand("LOAD " + answer);
}

void Form1::layoutKeys(int KeyCode) {
    if (KeyCode == fkey::F1) runCommand("EDIT");
    if (KeyCode == fkey::F2) runCommand("SS");
    if (KeyCode == fkey::F3) runCommand("TS");
    if (KeyCode == fkey::F4) runCommand("FS");
    if (KeyCode == fkey::F9) loadDialog();
}

void Form1::Text1_KeyDown(int Index, int KeyCode, int /*Shift*/) {
    auto& boxes = wb_.Text1;
    const auto box = [&](int i) -> TextBox& { return *boxes[static_cast<std::size_t>(i)]; };
    if (KeyCode == kKeyEscape) {
        skipping([&] { wb_.Frame1->setVisible(false); });
        skipping([&] { wb_.Picture2->setVisible(false); });
        skipping([&] { wb_.RichTextBox1->setVisible(false); });
        skipping([&] { wb_.File1->setVisible(false); });
    }
    if (KeyCode == kKeyEnter) {
        std::string line = toCapitals(trimmed(box(Index).text()));
        // A line too long to normalise runs as it stands.
        skipping([&] { line = SpaceFilter(line); });
        if (!line.empty() && line != " ") {
            skipping([&] { addHistoryRow("?" + line); });
            if (Index == kLastBox) {
                for (int i = 0; i < kLastBox; ++i)
                    box(i).setText(box(i + 1).text());
                box(kLastBox).setText("");
            }
        }
        runTypedLine(line);
        if (Index != kLastBox) skipping([&] { box(Index + 1).setFocus(); });
    }
    layoutKeys(KeyCode);
    if (KeyCode == kKeyUp) skipping([&] { box(Index == 0 ? kLastBox : Index - 1).setFocus(); });
    if (KeyCode == kKeyDown) skipping([&] { box(Index == kLastBox ? 0 : Index + 1).setFocus(); });
}

void Form1::List4_KeyDown(int KeyCode, int /*Shift*/) {
    layoutKeys(KeyCode);
}

void Form1::Picture1_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode == fkey::F1) runCommand("EDIT");
    if (KeyCode == fkey::F2) {
        // The window's own return to the split screen, then the cursor into the first box.
        Form_KeyDown(fkey::F2, 0);
        skipping([&] { wb_.Text1[0]->setFocus(); });
    }
    if (KeyCode == fkey::F3) runCommand("TS");
    if (KeyCode == fkey::F9) loadDialog();
}

void Form1::Picture1_Click() {
    Form_DragOver(); // the window to the screen's top-left corner
    // With the console panel hidden no box can take the focus; it is not forced.
    int target = kLastBox;
    for (int i = 0; i < kLastBox; ++i) {
        if (trimmed(wb_.Text1[static_cast<std::size_t>(i)]->text()).empty()) {
            target = i;
            break;
        }
    }
    skipping([&] { wb_.Text1[static_cast<std::size_t>(target)]->setFocus(); });
    wb_.Timer2->setEnabled(true);
}

} // namespace plovix
