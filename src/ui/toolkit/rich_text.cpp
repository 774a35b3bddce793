// The rich-text viewer control: loads plain text or RTF files, gives its text and its RTF.
#include "ui/toolkit/rich_text.h"

#include <QFont>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "expr/failure.h"
#include "ui/toolkit/event_widget.h"
#include "ui/toolkit/paths.h"
#include "ui/toolkit/text_codec.h"

namespace plovix {

namespace {
QTextEdit* editOf(QWidget* widget) {
    return static_cast<QTextEdit*>(widget);
}

// A document file beyond this size is refused unread: reading it alone would hold the window.
constexpr std::uintmax_t kMaxDocumentBytes = 8u << 20;

// The layout budget. Measured on 3600 pixels of width: laying out costs about 0.2 to 1 us per
// character (the more for words that must be broken), 3 to 5 us per paragraph and per new start
// inside a line, growing with the square of the starts within one paragraph, and a fraction of a
// millisecond per format, whose font must be loaded. The first text of a script in a font (family,
// size, weight, slant) makes Qt look through the system's fonts for one that shows the script at
// that size: 0.1 to 0.5 ms for each such pair, and 8 to 12 ms where the script needs a font's own
// shaping tables, which Qt then checks in every font it tries; those pairs weigh 32, the others 1,
// so that all of them take at most 0.15 s. A document at every limit at once shows within half a
// second; the longest real topics stay far below them.
constexpr double kMaxCharacters = 200000;
constexpr double kMaxParagraphCharacters = 10000;
constexpr int kMaxParagraphs = 10000;
constexpr long kMaxStarts = 20000;
constexpr long kMaxParagraphStarts = 1000;
constexpr qsizetype kMaxFormats = 128;
constexpr long kMaxFontScripts = 400;
constexpr long kShapedScriptWeight = 32;
// A character of this size counts once; a larger one as often as it is wider.
constexpr double kReferencePoints = 12;

// Calls visit with each character of the text, a surrogate pair as one.
template <class Visit> void forEachCharacter(const QString& text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(text[i], text[i + 1]), ++i;
        visit(c);
    }
}

// Counts the places inside a paragraph where the text layout starts a new piece of a line.
class StartCounter {
public:
    long add(const QString& text) {
        long starts = 0;
        forEachCharacter(text, [&](char32_t c) { starts += add(c); });
        return starts;
    }

private:
    // Writing directions that split a line: left to right, right to left, numbers; 0 for neutral.
    static int directionGroup(QChar::Direction direction) {
        switch (direction) {
        case QChar::DirL:
            return 1;
        case QChar::DirR:
        case QChar::DirAL:
            return 2;
        case QChar::DirEN:
        case QChar::DirAN:
            return 3;
        default:
            return 0;
        }
    }

    int add(char32_t c) {
        int starts = 0;
        const QChar::Script script = QChar::script(c);
        // A mark of no script of its own (an accent put on a letter) is laid out by itself.
        const bool mark = QChar::isMark(c);
        if (mark && (lastWasMark_ || script == QChar::Script_Inherited)) ++starts;
        lastWasMark_ = mark;
        if (QChar::category(c) == QChar::Other_Format) ++starts;
        if (script > QChar::Script_Common && script != script_) {
            if (script_ != QChar::Script_Unknown) ++starts;
            script_ = script;
        }
        const int direction = directionGroup(QChar::direction(c));
        if (direction != 0 && direction != direction_) {
            if (direction_ != 0) ++starts;
            direction_ = direction;
        }
        return starts;
    }

    bool lastWasMark_ = false;
    QChar::Script script_ = QChar::Script_Unknown;
    int direction_ = 0;
};

// Weighs the pairs of font and script in a document, each the first time it occurs.
class FontScriptCounter {
public:
    long add(const QTextFragment& fragment, const QString& text) {
        const int font = fontOf(fragment);
        long weight = 0;
        QChar::Script last = QChar::Script_Unknown;
        forEachCharacter(text, [&](char32_t c) {
            const QChar::Script script = QChar::script(c);
            // Text of no script of its own is laid out in the font of the text around it.
            if (script <= QChar::Script_Common || script == last) return;
            last = script;
            if (seen_.emplace(font, script).second)
                weight += needsShapingTables(script) ? kShapedScriptWeight : 1;
        });
        return weight;
    }

private:
    // The scripts that Qt shows only in a font with shaping tables for them.
    static bool needsShapingTables(QChar::Script script) {
        return (script >= QChar::Script_Syriac && script <= QChar::Script_Sinhala) ||
               script == QChar::Script_Khmer || script == QChar::Script_Nko;
    }

    // The same number for formats that differ only in colour or lines, which share a font.
    int fontOf(const QTextFragment& fragment) {
        const auto [known, added] = fontOfFormat_.try_emplace(fragment.charFormatIndex(), 0);
        if (added) {
            QFont font = fragment.charFormat().font();
            font.setUnderline(false);
            font.setOverline(false);
            font.setStrikeOut(false);
            known->second = fonts_.try_emplace(font.key(), static_cast<int>(fonts_.size())).first->second;
        }
        return known->second;
    }

    std::map<int, int> fontOfFormat_;
    std::map<QString, int> fonts_;
    std::set<std::pair<int, QChar::Script>> seen_;
};

// A fresh document set up as the viewer's own, to be read into before it replaces that one.
std::unique_ptr<QTextDocument> documentLike(const QTextDocument& shown) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(shown.defaultFont());
    document->setDocumentMargin(shown.documentMargin());
    return document;
}

// Plain text becomes one paragraph per line: more lines or characters than the budget allows are
// refused before Qt builds the document.
bool plainTextFits(const QString& text) {
    return text.size() <= kMaxCharacters &&
           std::count_if(text.begin(), text.end(), endsParagraph) < kMaxParagraphs;
}
} // namespace

bool endsParagraph(QChar c) {
    // U+FDD0 and U+FDD1 are the marks with which Qt begins and ends a frame.
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(QChar::ParagraphSeparator) ||
           c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

bool fitsLayoutBudget(const QTextDocument& document) {
    if (document.blockCount() > kMaxParagraphs || document.allFormats().size() > kMaxFormats) return false;
    const double defaultPoints = document.defaultFont().pointSizeF();
    double characters = 0;
    long starts = 0;
    long fontScripts = 0;
    FontScriptCounter fontScriptCounter;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        double paragraphCharacters = 1; // the paragraph's end
        long paragraphStarts = 0;
        StartCounter counter;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const double points = fragment.charFormat().fontPointSize();
            const double scale = std::max(1.0, (points > 0 ? points : defaultPoints) / kReferencePoints);
            paragraphCharacters += fragment.length() * scale;
            // Counted before the text is looked at, so that a huge paragraph costs no time here.
            if (paragraphCharacters > kMaxParagraphCharacters) return false;
            const QString text = fragment.text();
            paragraphStarts += 1 + counter.add(text);
            if (paragraphStarts > kMaxParagraphStarts) return false;
            fontScripts += fontScriptCounter.add(fragment, text);
            if (fontScripts > kMaxFontScripts) return false;
        }
        characters += paragraphCharacters;
        starts += paragraphStarts;
        if (characters > kMaxCharacters || starts > kMaxStarts) return false;
    }
    return true;
}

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
    // Read into a document of its own, so that one that cannot be shown leaves the viewer as it was.
    auto* edit = editOf(widget());
    std::unique_ptr<QTextDocument> read = documentLike(*edit->document());
    if (looksLikeRtf(content)) {
        if (!readRtf(content, *read, static_cast<std::size_t>(kMaxStarts + kMaxParagraphs)))
            throw Failure("too long to show " + name);
    } else {
        const QString text = decodeText(content);
        if (!plainTextFits(text)) throw Failure("too long to show " + name);
        read->setPlainText(text);
    }
    if (!fitsLayoutBudget(*read)) throw Failure("too long to show " + name);
    read->setParent(edit);
    const QPointer<QTextDocument> shown = edit->document();
    edit->setDocument(read.release());
    delete shown.data(); // unless the editor has already deleted it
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
