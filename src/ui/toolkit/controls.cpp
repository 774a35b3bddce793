// The windowed control kinds over Qt widgets: text boxes, lists, the file list, frame, button,
// check box and horizontal scroll bar.
#include "ui/toolkit/controls.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "expr/failure.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/paths.h"

namespace plovix {

namespace {

// Builds each windowed control over a Qt widget that it creates on the container's surface and
// hands to adoptWidget, then reads and writes the control's state by casting widget() back to that
// widget type. Text boxes keep "\r\n" line breaks outside Qt and "\n" inside, and append text
// without rewriting what the box holds. List boxes keep a running character count so that a row or
// character limit can drop the oldest rows, and the file list refills itself from a folder
// filtered by a Windows-style pattern. Qt signals call fireChange or fireClick, and controls with
// extra fields append their names to Control's and answer them before deferring to Control::field.
std::vector<std::string> withFields(std::vector<std::string> names, std::initializer_list<const char*> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Line breaks of a multi-line box: "\r\n" outside, "\n" inside Qt.
QString toQtLines(QString s) {
    // The pair is replaced first so that "a\r\nb" becomes "a\nb"; replacing lone "\r" first would
    // turn it into two line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A lone "\r" still breaks a line, so "a\rb" also becomes "a\nb".
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString toQtLines(const std::string& text) {
    return toQtLines(QString::fromStdString(text));
}

// A text's tail decoded as it would be within the whole text: a byte order mark, dropped at the
// start of a text, is a character there.
QString tailFromStdString(const std::string& tail) {
    // ConvertInitialBom keeps a leading byte order mark as a character instead of dropping it, and
    // Stateless makes each decode independent of the one before.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(tail);
}

std::string fromQtLines(const QString& text) {
    QString s = text;
    // The inverse of toQtLines: every Qt "\n" is given back as "\r\n", so a box holding "a\nb"
    // reads as "a\r\nb".
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s.toStdString();
}

using LineEditWidget = EventWidget<QLineEdit>;
using PlainTextWidget = EventWidget<QPlainTextEdit>;
using ListWidget = EventWidget<QListWidget>;
using ButtonWidget = EventWidget<QPushButton>;
using CheckBoxWidget = EventWidget<QCheckBox>;
using ScrollBarWidget = EventWidget<QScrollBar>;

// The frame paints the controls that lie on it.
class FrameWidget : public EventWidget<QGroupBox> {
public:
    // The Frame reference is kept so that painting and mouse events can be handed to the Frame
    // control itself.
    FrameWidget(Frame& frame, QWidget* parent) : EventWidget<QGroupBox>(frame, parent, true), frame_(frame) {}
    void paintEvent(QPaintEvent* event) override {
        // The group box draws its border and title first, so the controls painted by paintOn
        // appear on top of it.
        QGroupBox::paintEvent(event);
        QPainter painter(this);
        frame_.paintOn(painter);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Qt's floating point position is rounded to a whole pixel, and its button and modifier
        // flags are translated to the toolkit's codes before the frame routes the press.
        frame_.press(e->position().toPoint(), buttonFromQt(e->button()), shiftFromQt(e->modifiers()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move has no single button, so the set of buttons held down is passed instead.
        frame_.moveOver(e->position().toPoint(), buttonsFromQt(e->buttons()), shiftFromQt(e->modifiers()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        frame_.release(e->position().toPoint(), buttonFromQt(e->button()), shiftFromQt(e->modifiers()));
    }

private:
    Frame& frame_;
};

} // namespace

// TextBox -------------------------------------------------------------------------------------

TextBox::TextBox(Container& container, std::string name, Kind kind)
    : Control(&container, std::move(name)), kind_(kind) {
    setBackColor(kSystemWindow);
    if (kind == Kind::SingleLine) {
        auto* edit = new LineEditWidget(*this, container.surface(), true);
        // textChanged is also emitted for changes made by setText, so changes made by the program
        // fire onChange as well.
        QObject::connect(edit, &QLineEdit::textChanged, [this] { fireChange(); });
        adoptWidget(edit);
    } else {
        auto* edit = new PlainTextWidget(*this, container.surface(), true);
        // The vertical bar is shown permanently only for MultiLineWithScrollBar and never for
        // MultiLine; no box ever shows a horizontal bar.
        edit->setVerticalScrollBarPolicy(kind == Kind::MultiLineWithScrollBar ? Qt::ScrollBarAlwaysOn
                                                                              : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->document()->setDocumentMargin(1); // lines as close to the edge as the original's
        QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { fireChange(); });
        adoptWidget(edit);
    }
}

// A single-line box returns its text unchanged; a multi-line box converts Qt's "\n" back to
// "\r\n". A widget of neither kind gives "".
std::string TextBox::text() const {
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) return edit->text().toStdString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) return fromQtLines(edit->toPlainText());
    return {};
}

void TextBox::setText(const std::string& text) {
    // The comparison uses the outside "\r\n" form, and an unchanged text returns early, so setting
    // the same text again neither rewrites the widget nor fires onChange.
    if (text == this->text()) return;
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setText(QString::fromStdString(text));
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget())) edit->setPlainText(toQtLines(text));
}

void TextBox::appendText(const std::string& more) {
    // A single-line box has no document to append to, so it falls back to setting the whole
    // concatenated text.
    auto* edit = qobject_cast<QPlainTextEdit*>(widget());
    if (edit == nullptr) {
        setText(text() + more);
        return;
    }
    // Returning here also leaves the undo setting untouched, so an empty append does not clear the
    // undo history.
    if (more.empty()) return;
    // Like setText, the change is not kept for undo (which also clears what was kept before).
    QTextDocument* document = edit->document();
    // The previous undo setting is restored after the insert, so a box that had undo turned on
    // keeps it on.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // When the document is empty, the tail is the start of the whole text and is decoded the way
    // setText decodes it; otherwise the tail decoder keeps a leading mark as a character, just as
    // it would be in the middle of the text.
    const QString tail = document->isEmpty() ? QString::fromStdString(more) : tailFromStdString(more);
    // A separate cursor placed at the end does the insert, so the widget's own cursor and
    // selection stay where they were.
    QTextCursor end(document);
    end.movePosition(QTextCursor::End);
    end.insertText(toQtLines(tail));
    document->setUndoRedoEnabled(undo);
}

// In a multi-line box the last block is the text after the final line break. For example, "a\r\nb"
// ends in block "b" and gives true, while "a\r\n" ends in an empty block and gives false. A
// single-line box counts any non-empty text as open.
bool TextBox::endsInOpenLine() const {
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        return !edit->document()->lastBlock().text().isEmpty();
    return !text().empty();
}

void TextBox::setBorder(bool border) {
    // The flag is stored separately from the widget so that field("border") can report it for
    // either kind of box.
    border_ = border;
    if (auto* edit = qobject_cast<QLineEdit*>(widget())) edit->setFrame(border);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget()))
        edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
}

std::vector<std::string> TextBox::fieldNames() const {
    return withFields(Control::fieldNames(), {"border"});
}

std::optional<FieldValue> TextBox::field(std::string_view name) const {
    // The border is reported as the number 1 when it is shown and 0 when it is not.
    if (name == "border") return FieldValue::ofNumber(border_ ? 1 : 0);
    return Control::field(name);
}

// ListBox -------------------------------------------------------------------------------------

ListBox::ListBox(Container& container, std::string name) : Control(&container, std::move(name)) {
    setBackColor(kSystemWindow);
    adoptWidget(new ListWidget(*this, container.surface(), true));
}

// The static_cast assumes that widget() is the ListWidget adopted by the ListBox constructor,
// which is also true for FileListBox.
static QListWidget* listOf(QWidget* widget) {
    return static_cast<QListWidget*>(widget);
}

void ListBox::clear() {
    listOf(widget())->clear();
    // The character count is reset together with the rows so that the limit starts again from
    // zero.
    chars_ = 0;
}
void ListBox::addItem(const std::string& row) {
    const QString qtRow = QString::fromStdString(row);
    // Characters are counted as QString units rather than UTF-8 bytes, so "é" counts as 1 here
    // although it takes 2 bytes in the std::string.
    chars_ += qtRow.size();
    listOf(widget())->addItem(qtRow);
    // Trimming happens after the row is added, so the new row counts toward the limit.
    dropOldest();
}

void ListBox::setLimit(int maxRows, qsizetype maxChars) {
    maxRows_ = maxRows;
    maxChars_ = maxChars;
    // A new limit applies at once to the rows that are already in the list.
    dropOldest();
}

void ListBox::dropOldest() {
    // A row limit of 0 or less turns off the character limit as well.
    if (maxRows_ <= 0) return;
    QListWidget* list = listOf(widget());
    // The count() > 1 test keeps the newest row even when that row alone exceeds maxChars.
    // Example: with a limit of 3 rows and 10 characters and rows "aaaa" and "bbbb" (8 characters),
    // adding "cccc" makes 12, so "aaaa" is dropped and 8 remain.
    while (list->count() > maxRows_ || (chars_ > maxChars_ && list->count() > 1)) {
        // takeItem hands ownership of the item to the caller, and the unique_ptr deletes it at the
        // end of each pass.
        const std::unique_ptr<QListWidgetItem> oldest(list->takeItem(0));
        chars_ -= oldest->text().size();
    }
}
int ListBox::rowCount() const {
    return listOf(widget())->count();
}

std::vector<std::string> ListBox::rows() const {
    std::vector<std::string> result;
    const QListWidget* list = listOf(widget());
    for (int i = 0; i < list->count(); ++i)
        result.push_back(list->item(i)->text().toStdString());
    return result;
}

// currentRow is -1 when there is no current row.
int ListBox::selectedIndex() const {
    return listOf(widget())->currentRow();
}

void ListBox::setSelectedIndex(int index) {
    // -1 is accepted and clears the current row; any other value outside 0 to rowCount()-1 throws
    // Failure.
    if (index < -1 || index >= rowCount()) throw Failure("invalid list index");
    listOf(widget())->setCurrentRow(index);
}

std::vector<std::string> ListBox::fieldNames() const {
    return withFields(Control::fieldNames(), {"rows"});
}

std::optional<FieldValue> ListBox::field(std::string_view name) const {
    if (name == "rows") {
        FieldValue f;
        f.kind = FieldValue::Kind::Rows;
        f.rows = rows();
        // A Rows field also carries its row count as its number.
        f.number = static_cast<double>(f.rows.size());
        return f;
    }
    return Control::field(name);
}

// FileListBox ---------------------------------------------------------------------------------

FileListBox::FileListBox(Container& container, std::string name) : ListBox(container, std::move(name)) {}

void FileListBox::setFolder(const std::string& folder) {
    // An empty folder means ".", and the path is resolved before any check. Validating before
    // storing anything means that a failure leaves the previous folder, path and listing
    // unchanged.
    const std::string native = resolvePath(folder.empty() ? "." : folder);
    const QDir dir(QString::fromStdString(native));
    if (!dir.exists() || !dir.isReadable()) throw Failure("path not found");
    // The folder is kept both as the user wrote it, for folder(), and in its resolved native form,
    // which refresh reads.
    folder_ = folder;
    nativeFolder_ = native;
    refresh();
}

void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    // The pattern is stored in any case, but the listing is only refreshed once a folder has been
    // set.
    if (!nativeFolder_.empty()) refresh();
}

// Windows patterns: "*." is every name without extension, otherwise wildcards without regard to case.
static bool matchesPattern(const QString& name, const std::string& pattern) {
    // For "*.", "README" matches and "notes.txt" does not, because any dot in the name rejects it.
    if (pattern == "*.") return !name.contains(QLatin1Char('.'));
    // An empty pattern, "*.*" and "*" match every name without building a regular expression;
    // "*.*" therefore also matches names that have no dot.
    if (pattern.empty() || pattern == "*.*" || pattern == "*") return true;
    // The wildcard expression matches the whole name, and the match ignores case, so "*.TXT"
    // matches "notes.txt". A new expression is built for each name that is tested.
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern)),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

void FileListBox::refresh() {
    const QDir dir(QString::fromStdString(nativeFolder_));
    // Only files are listed, with hidden files included and directories left out, sorted by name
    // regardless of case.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    // clear() resets the character count, and addItem applies any limit that is set, so a long
    // folder listing can lose its first names.
    clear();
    for (const QString& name : names)
        if (matchesPattern(name, pattern_)) addItem(name.toStdString());
}

std::string FileListBox::fileName() const {
    const QListWidgetItem* item = listOf(widget())->currentItem();
    // A current item can exist without being selected; in that case the result is "".
    return item == nullptr || !item->isSelected() ? std::string() : item->text().toStdString();
}

void FileListBox::selectFile(const std::string& name) {
    // Names are compared exactly, including case, and the first equal row is selected through
    // setSelectedIndex.
    const auto all = rows();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == name) {
            setSelectedIndex(static_cast<int>(i));
            return;
        }
    throw Failure("no such entry");
}

// Frame ---------------------------------------------------------------------------------------

Frame::Frame(Container& container, std::string name, const std::string& caption)
    : Container(&container, std::move(name)) {
    text_ = caption;
    adoptWidget(new FrameWidget(*this, container.surface()));
}

void Frame::applyText() {
    // The title is only set when the widget really is a group box.
    if (auto* box = qobject_cast<QGroupBox*>(widget())) box->setTitle(QString::fromStdString(text_));
}

void Frame::paintOn(QPainter& painter) const {
    // FrameWidget calls this after the group box has painted itself, so the frame's child controls
    // are drawn over the border.
    paintChildren(painter);
}
void Frame::press(QPoint pixel, int button, int shift) {
    // Mouse input on the frame's surface goes through the Container's routing, as the frame's own
    // children receive it.
    routeMousePress(pixel, button, shift);
}
void Frame::moveOver(QPoint pixel, int buttons, int shift) {
    routeMouseMove(pixel, buttons, shift);
}
void Frame::release(QPoint pixel, int button, int shift) {
    routeMouseRelease(pixel, button, shift);
}

// Button, CheckBox ----------------------------------------------------------------------------

Button::Button(Container& container, std::string name, const std::string& caption)
    : Control(&container, std::move(name)) {
    text_ = caption;
    auto* button = new ButtonWidget(*this, container.surface(), false);
    // clicked is emitted for clicks on the button, not for caption changes.
    QObject::connect(button, &QPushButton::clicked, [this] { fireClick(); });
    adoptWidget(button);
}

void Button::applyText() {
    if (auto* button = qobject_cast<QPushButton*>(widget())) button->setText(QString::fromStdString(text_));
}

CheckBox::CheckBox(Container& container, std::string name, const std::string& caption)
    : Control(&container, std::move(name)) {
    text_ = caption;
    auto* box = new CheckBoxWidget(*this, container.surface(), false);
    // Qt emits clicked for a user toggle but not for setChecked, so setValue changes the value
    // without firing onClick.
    QObject::connect(box, &QCheckBox::clicked, [this] { fireClick(); });
    adoptWidget(box);
}

int CheckBox::value() const {
    // The static_cast assumes that widget() is the CheckBoxWidget adopted by the constructor.
    return static_cast<QCheckBox*>(widget())->isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value) {
    // Only 0 and 1 are accepted; any other value, such as 2, throws Failure.
    if (value != 0 && value != 1) throw Failure("invalid property value");
    static_cast<QCheckBox*>(widget())->setChecked(value == 1);
}

void CheckBox::applyText() {
    if (auto* box = qobject_cast<QCheckBox*>(widget())) box->setText(QString::fromStdString(text_));
}

std::vector<std::string> CheckBox::fieldNames() const {
    return withFields(Control::fieldNames(), {"value"});
}

std::optional<FieldValue> CheckBox::field(std::string_view name) const {
    if (name == "value") return FieldValue::ofNumber(value());
    return Control::field(name);
}

// HScrollBar ----------------------------------------------------------------------------------

HScrollBar::HScrollBar(Container& container, std::string name) : Control(&container, std::move(name)) {
    auto* bar = new ScrollBarWidget(*this, container.surface(), true);
    bar->setOrientation(Qt::Horizontal);
    // With single and page steps of 1, each arrow click and each click on the track moves the
    // value by 1 within 0 to 255.
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(false); // the value changes when the thumb is let go
    bar->setFocusPolicy(Qt::StrongFocus);
    // valueChanged is also emitted when setValue or setRange changes the value, so changes made by
    // the program fire onChange as well.
    QObject::connect(bar, &QScrollBar::valueChanged, [this] { fireChange(); });
    adoptWidget(bar);
}

static QScrollBar* barOf(QWidget* widget) {
    return static_cast<QScrollBar*>(widget);
}

int HScrollBar::value() const {
    return barOf(widget())->value();
}

void HScrollBar::setValue(int value) {
    QScrollBar* bar = barOf(widget());
    // The value is checked against the current range, and a value outside it throws Failure
    // instead of being clamped.
    if (value < bar->minimum() || value > bar->maximum()) throw Failure("invalid property value");
    bar->setValue(value);
}

void HScrollBar::setRange(int min, int max) {
    // Qt clamps the current value into the new range, and a value changed that way fires onChange.
    barOf(widget())->setRange(min, max);
}

bool HScrollBar::canTakeFocus() const {
    // The scroll bar always reports that it can take the focus, in line with the StrongFocus
    // policy set in the constructor.
    return true;
}

std::vector<std::string> HScrollBar::fieldNames() const {
    return withFields(Control::fieldNames(), {"value"});
}

std::optional<FieldValue> HScrollBar::field(std::string_view name) const {
    if (name == "value") return FieldValue::ofNumber(value());
    return Control::field(name);
}

} // namespace plovix
