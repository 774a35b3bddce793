// The Diagnosis panel: its read-outs as the interpreter fills them, "Refresh", the axes box, the
// resolution and line width boxes, and its close button.
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/variable_store.h"
#include "program/repeat_rewriting.h"
#include "ui/form1.h"

namespace plovix {

namespace {

void fillList(ListBox& list, const std::vector<std::string>& rows) {
    list.clear();
    for (const std::string& row : rows)
        list.addItem(row);
}

} // namespace

// While a line runs, each read-out shows what its writer last gave it at the window's catch-ups.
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
    runGuard_.showLater(wb_.Label17, [this, text] { wb_.Label17->setText(text); });
}

void Form1::setLabel18(const std::string& text) {
    runGuard_.showLater(wb_.Label18, [this, text] { wb_.Label18->setText(text); });
}

void Form1::setLabel19(const std::string& text) {
    runGuard_.showLater(wb_.Label19, [this, text] { wb_.Label19->setText(text); });
}

void Form1::Command2_Click() {
    // Nothing runs; every variable becomes a removed entry, shown as 500 blank rows; the REPEAT
    // names start again. The program store and its lists stay.
    interp_.ControlString = std::string(".");
    for (int i = VariableTable::first; i <= VariableTable::last; ++i)
        interp_.VariableArray[i] = std::string(kHole);
    refillVariablesList(interp_);
    interp_.RepeatCounterName.clear();
    interp_.RepeatLabelName.clear();
    showRepeatNames(interp_);
}

void Form1::Check1_Click() {
    // The panel's own flag decides, not the box's mark nor whether SHOW GRID showed the axes.
    AxesShown = !AxesShown;
    wb_.Line5->setVisible(AxesShown);
    wb_.Line6->setVisible(AxesShown);
}

void Form1::Command1_Click() {
    wb_.Frame1->setVisible(false);
}

void Form1::Text3_Change() {
    state_.Resolution = numericPrefix(wb_.Text3->text());
}

void Form1::Text4_Change() {
    const double width = numericPrefix(wb_.Text4->text());
    // A width that is no 16-bit whole number (32767.5 or more), or that the canvas refuses (below
    // 0.5 it rounds to 0), keeps the old one.
    if (width > 0) skipping([&] { wb_.canvas->setDrawWidth(toWhole16(width)); });
}

} // namespace plovix
