// The rich-text viewer control.
#include "ui/toolkit/rich_text.h"

#include <QTextDocument>
#include <QTextEdit>

#include "ui/toolkit/event_widget.h"

namespace plovix {

RichTextBox::RichTextBox(Container& container, std::string name) : Control(&container, std::move(name)) {
    setBackColor(kSystemWindow);
    adoptWidget(new EventWidget<QTextEdit>(*this, container.surface(), true));
}

static QTextEdit* editOf(QWidget* widget) {
    return static_cast<QTextEdit*>(widget);
}

void RichTextBox::loadFile(const std::string&) {}
std::string RichTextBox::text() const {
    return editOf(widget())->toPlainText().toStdString();
}
void RichTextBox::setText(const std::string& text) {
    editOf(widget())->setPlainText(QString::fromStdString(text));
}
std::string RichTextBox::rtf() const {
    return writeRtf(document());
}
QTextDocument& RichTextBox::document() const {
    return *editOf(widget())->document();
}
void RichTextBox::applyColors() {
    Control::applyColors();
}
void RichTextBox::applyFont() {
    Control::applyFont();
}
std::vector<std::string> RichTextBox::fieldNames() const {
    return Control::fieldNames();
}

void readRtf(std::string_view, QTextDocument&) {}
std::string writeRtf(const QTextDocument&) {
    return {};
}
bool looksLikeRtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

} // namespace plovix
