// The main window as the language's window: sizes, message boxes, the editor text, the history
// list, paths and the hand-off to the dispatcher. The Diagnosis read-outs are the panel's own.
#include "commands/executor.h"
#include "ui/form1.h"
#include "ui/toolkit/paths.h"

namespace plovix {

double Form1::windowWidth() const {
    return wb_.Form1->width();
}

double Form1::windowHeight() const {
    return wb_.Form1->height();
}

MsgAnswer Form1::messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                            const std::string& title) {
    return guardedDialogs_.messageBox(prompt, buttons, icon, title);
}

std::string Form1::editorText() const {
    return wb_.Text2->text();
}

void Form1::setEditorText(const std::string& text) {
    wb_.Text2->setText(text);
}

void Form1::appendEditorText(const std::string& text) {
    wb_.Text2->appendText(text);
}

bool Form1::editorEndsInOpenLine() const {
    return wb_.Text2->endsInOpenLine();
}

void Form1::addHistoryRow(const std::string& row) {
    wb_.List4->addItem(row);
}

std::string Form1::nativePath(const std::string& userPath) const {
    return resolvePath(userPath);
}

void Form1::execute(std::string& commandLine) {
    Executor(wb_, commandLine);
}

bool Form1::pollStop() {
    return runGuard_.poll();
}

} // namespace plovix
