// The rich-text viewer control: loads plain text or RTF files, gives its text and its RTF.
#include "ui/toolkit/rich_text.h"

#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "expr/failure.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/text_codec.h"

namespace plovix {

namespace {
QTextEdit* editOf(QWidget* widget) {
    return static_cast<QTextEdit*>(widget);
}

// A document file beyond this size is refused unread: laying it out would hold the window for
// seconds and more, and no help topic comes near it.
constexpr std::uintmax_t kMaxDocumentBytes = 8u << 20;
} // namespace

RichTextBox::RichTextBox(Container& container, std::string name) : Control(&container, std::move(name)) {
    setBackColor(kSystemWindow);
    auto* edit = new EventWidget<QTextEdit>(*this, container.surface(), true);
    edit->setAcceptRichText(false);
    adoptWidget(edit);
}

void RichTextBox::loadFile(const std::string& name) {
    const std::string path = resolvePath(name);
    // Only a regular file is opened: a pipe would block the window until someone writes to it.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kMaxDocumentBytes || error)
        throw Failure("cannot read " + name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Failure("cannot read " + name);
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw Failure("cannot read " + name);
    if (looksLikeRtf(content))
        readRtf(content, document());
    else
        editOf(widget())->setPlainText(decodeText(content));
}

std::string RichTextBox::text() const {
    QString plain = document().toPlainText();
    plain.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    plain.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return plain.toStdString();
}

void RichTextBox::setText(const std::string& text) {
    QString plain = QString::fromStdString(text);
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    editOf(widget())->setPlainText(plain);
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

} // namespace plovix
