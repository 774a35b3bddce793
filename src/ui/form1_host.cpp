// The main window as the language's window: sizes, message boxes, the editor text, the Diagnosis
// read-outs, the history list, paths and the hand-off to the dispatcher.
#include "commands/executor.h"
#include "ui/form1.h"
#include "ui/toolkit/paths.h"

namespace plovix {

namespace {

void fillList(ListBox& list, const std::vector<std::string>& rows) {
    list.clear();
    for (const std::string& row : rows)
        list.addItem(row);
}

} // namespace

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

void Form1::setList1(const std::vector<std::string>& rows) {
    runGuard_.showLater(wb_.List1, [this, rows] { fillList(*wb_.List1, rows); });
}

void Form1::setList2(const std::vector<std::string>& rows) {
    variableRows_ = rows;
    runGuard_.showLater(wb_.List2, [this] { fillList(*wb_.List2, variableRows_); });
}

void Form1::setList3(const std::vector<std::string>& rows) {
    runGuard_.showLater(wb_.List3, [this, rows] { fillList(*wb_.List3, rows); });
}

void Form1::setLabel17(const std::string& text) {
    wb_.Label17->setText(text);
}

void Form1::setLabel18(const std::string& text) {
    wb_.Label18->setText(text);
}

void Form1::setLabel19(const std::string& text) {
    wb_.Label19->setText(text);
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
