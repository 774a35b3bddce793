// Our small RTF reader (groups, paragraphs, bold, italic, underline, sizes, colours of text and of
// its background, fixed-pitch fonts, \'hh and \u escapes, \bin data; everything else skipped) and
// the writer of the same subset.
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/toolkit/paths.h"
#include "ui/toolkit/rich_text.h"
#include "ui/toolkit/text_codec.h"

namespace plovix {

namespace {

struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // 0: no size of its own, so the text shows in the viewer's font as plain text does, and is
    // written back without one.
    int halfPoints = 0;
    int color = 0;     // index into the colour table, 0 = automatic
    int highlight = 0; // colour table index of the background behind the text, 0 = none
    int font = -1;     // \fN; -1: the document's default font (\deffN)
    bool skip = false; // inside a destination whose text is not shown
    bool colorTable = false;
    bool fontTable = false;
    int unicodeSkip = 1; // characters that stand for each \u
};

// Destinations whose contents are never text of the document.
constexpr std::array<std::string_view, 23> kSkipped = {
    "filetbl",   "stylesheet",   "listtable", "listoverridetable", "info",      "pict",
    "object",    "header",       "headerl",   "headerr",           "headerf",   "footer",
    "footerl",   "footerr",      "footerf",   "fldinst",           "themedata", "colorschememapping",
    "datastore", "latentstyles", "rsidtbl",   "xmlnstbl",          "generator"};

// Nesting beyond this is counted but not kept: such input is no real document.
constexpr std::size_t kMaxDepth = 4096;
constexpr int kMaxHalfPoints = 3200;
constexpr std::size_t kMaxFonts = 1000;

// The fonts of the writer's font table: the document's own, and the fixed-pitch one of examples.
constexpr int kProportionalFont = 0;
constexpr int kFixedPitchFont = 1;

// A font table entry whose name alone makes it fixed pitch, whatever its family.
bool isFixedPitchName(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0 ||
           trimmed.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0;
}

// Text in a fixed-pitch font: the monospace family that stands for Courier New here, and any
// other fixed-pitch font should that one be missing.
void setFixedPitch(QTextCharFormat& format) {
    format.setFontFamilies({fontFamily("Courier New")});
    format.setFontFixedPitch(true);
    format.setFontStyleHint(QFont::TypeWriter);
}

class Reader {
public:
    Reader(std::string_view rtf, QTextDocument& document, std::size_t maxPieces)
        : in_(rtf), cursor_(&document), piecesLeft_(maxPieces) {}

    // False when reading stopped at the most pieces.
    bool run() {
        // One edit block for the whole read: without it Qt lays the paragraph out again after
        // every run of text, which takes time growing with the square of the runs.
        cursor_.beginEditBlock();
        while (pos_ < in_.size() && !stopped_) {
            const char c = in_[pos_++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            default:
                character(windows1252(static_cast<unsigned char>(c)));
            }
        }
        flush();
        cursor_.endEditBlock();
        return !stopped_;
    }

private:
    void openGroup() {
        flush();
        if (stack_.size() < kMaxDepth)
            stack_.push_back(state_);
        else
            ++lostDepth_;
        state_.colorTable = false;
    }

    void closeGroup() {
        flush();
        if (lostDepth_ > 0) {
            --lostDepth_;
        } else if (!stack_.empty()) {
            state_ = stack_.back();
            stack_.pop_back();
        }
        pendingSkip_ = 0;
    }

    void control() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word();
            return;
        }
        ++pos_;
        switch (c) {
        case '\'':
            hexEscape();
            break;
        case '\\':
        case '{':
        case '}':
            character(QChar(c));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '*':
            flush(), state_.skip = true;
            break;
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break; // \- and the rest show nothing
        }
    }

    void hexEscape() {
        int value = 0;
        for (int i = 0; i < 2; ++i) {
            const int digit = pos_ < in_.size() ? hexDigit(in_[pos_]) : -1;
            if (digit < 0) return; // cut short: nothing shown
            value = value * 16 + digit;
            ++pos_;
        }
        character(windows1252(static_cast<unsigned char>(value)));
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void word() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && pos_ - start < 32 && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-') negative = true, ++pos_;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            if (param < 1000000000) param = param * 10 + (in_[pos_] - '0');
            hasParam = true;
            ++pos_;
        }
        if (negative) param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        apply(name, hasParam, static_cast<int>(std::clamp<long long>(param, -1000000000, 1000000000)));
    }

    void apply(std::string_view name, bool hasParam, int param) {
        const bool on = !hasParam || param != 0;
        if (name == "par" || name == "sect" || name == "page")
            paragraph();
        else if (name == "line")
            character(QChar(QChar::LineSeparator));
        else if (name == "tab")
            character(QChar('\t'));
        else if (name == "b")
            format(state_.bold, on);
        else if (name == "i")
            format(state_.italic, on);
        else if (name == "ul")
            format(state_.underline, on);
        else if (name == "ulnone")
            format(state_.underline, false);
        else if (name == "fs")
            flush(), state_.halfPoints = hasParam ? std::clamp(param, 2, kMaxHalfPoints) : 24;
        else if (name == "cf")
            flush(), state_.color = std::max(param, 0);
        else if (name == "highlight")
            flush(), state_.highlight = std::max(param, 0);
        else if (name == "plain") {
            flush();
            state_.bold = state_.italic = state_.underline = false;
            state_.halfPoints = 0;
            state_.color = 0;
            state_.highlight = 0;
            state_.font = -1;
        } else if (name == "uc")
            state_.unicodeSkip = std::clamp(param, 0, 16);
        else if (name == "u" && hasParam) // a \u without its number stands for nothing
            unicode(param);
        else if (name == "bin")
            binary(hasParam ? param : 0);
        else if (name == "fonttbl")
            flush(), state_.fontTable = true;
        else if (name == "f")
            font(hasParam ? param : 0);
        else if (name == "deff")
            defaultFont_ = param;
        else if (state_.fontTable && (name == "fmodern" || (name == "fprq" && param == 1)))
            entryFixed_ = true;
        else if (name == "colortbl")
            flush(), state_.colorTable = true, state_.skip = true;
        else if (name == "red")
            red_ = std::clamp(param, 0, 255), colorSet_ = true;
        else if (name == "green")
            green_ = std::clamp(param, 0, 255), colorSet_ = true;
        else if (name == "blue")
            blue_ = std::clamp(param, 0, 255), colorSet_ = true;
        else if (std::find(kSkipped.begin(), kSkipped.end(), name) != kSkipped.end())
            flush(), state_.skip = true;
    }

    void format(bool& flag, bool on) {
        flush();
        flag = on;
    }

    // \binN: the next N bytes are data, whatever they hold (braces and backslashes included).
    void binary(int length) {
        pendingSkip_ = 0;
        pos_ += std::min(static_cast<std::size_t>(std::max(length, 0)), in_.size() - pos_);
    }

    // \fN: in the font table it begins entry N; elsewhere it selects font N.
    void font(int number) {
        if (state_.fontTable) {
            entry_ = number;
            entryFixed_ = false;
            entryName_.clear();
            return;
        }
        flush();
        state_.font = number;
    }

    // A font table entry ends with ";".
    void fontTableCharacter(QChar c) {
        if (c != QChar(';')) {
            entryName_ += c;
            return;
        }
        if (fixedPitch_.size() < kMaxFonts) fixedPitch_[entry_] = entryFixed_ || isFixedPitchName(entryName_);
        entryFixed_ = false;
        entryName_.clear();
    }

    bool fixedPitch(const State& state) const {
        const auto found = fixedPitch_.find(state.font >= 0 ? state.font : defaultFont_);
        return found != fixedPitch_.end() && found->second;
    }

    void unicode(int value) {
        const auto code = static_cast<char16_t>(value < 0 ? value + 65536 : value);
        pendingSkip_ = 0;
        character(QChar(code));
        pendingSkip_ = state_.unicodeSkip;
    }

    void character(QChar c) {
        if (pendingSkip_ > 0) { // the stand-in text after \u
            --pendingSkip_;
            return;
        }
        if (state_.colorTable) {
            if (c == QChar(';')) {
                colors_.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorSet_ = false;
            }
            return;
        }
        if (state_.fontTable) {
            if (!state_.skip) fontTableCharacter(c);
            return;
        }
        if (state_.skip) return;
        // Counted as the paragraph that it makes.
        if (endsParagraph(c)) {
            paragraph();
            return;
        }
        if (!(runState_ && sameFormat(*runState_, state_))) {
            flush();
            runState_ = state_;
        }
        run_ += c;
    }

    static bool sameFormat(const State& a, const State& b) {
        return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.halfPoints == b.halfPoints && a.color == b.color && a.highlight == b.highlight &&
               a.font == b.font;
    }

    void paragraph() {
        if (state_.skip || state_.fontTable) return;
        flush();
        if (takePiece()) cursor_.insertBlock();
    }

    // Entry N of the colour table, or nothing for 0 (automatic), a missing entry or an empty one.
    const QColor* tableColor(int index) const {
        const auto i = static_cast<std::size_t>(index);
        return i > 0 && i < colors_.size() && colors_[i].isValid() ? &colors_[i] : nullptr;
    }

    // Counts one more run or paragraph; false, and reading stops, once there are too many.
    bool takePiece() {
        if (piecesLeft_ == 0)
            stopped_ = true;
        else
            --piecesLeft_;
        return !stopped_;
    }

    void flush() {
        if (run_.isEmpty() || !runState_) {
            run_.clear();
            return;
        }
        QTextCharFormat f;
        f.setFontWeight(runState_->bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(runState_->italic);
        f.setFontUnderline(runState_->underline);
        if (runState_->halfPoints > 0) f.setFontPointSize(runState_->halfPoints / 2.0);
        if (const QColor* color = tableColor(runState_->color)) f.setForeground(*color);
        if (const QColor* color = tableColor(runState_->highlight)) f.setBackground(*color);
        if (fixedPitch(*runState_)) setFixedPitch(f);
        if (takePiece()) cursor_.insertText(run_, f);
        run_.clear();
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    QTextCursor cursor_;
    State state_;
    std::vector<State> stack_;
    std::size_t lostDepth_ = 0;
    int pendingSkip_ = 0;
    std::vector<QColor> colors_;
    std::map<int, bool> fixedPitch_; // font table: whether font N is fixed pitch
    int defaultFont_ = 0;
    int entry_ = 0; // the font table entry being read
    bool entryFixed_ = false;
    QString entryName_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    QString run_;
    std::optional<State> runState_;
    std::size_t piecesLeft_;
    bool stopped_ = false;
};

// \'hh: a control character as the reader reads it back.
std::string controlCharacter(char16_t u) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    return {'\\', '\'', kDigits[u / 16 % 16], kDigits[u % 16]};
}

std::string escaped(const QString& text) {
    std::string out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            out += '\\', out += static_cast<char>(u);
        else if (u == '\t')
            out += "\\tab ";
        else if (u == QChar::LineSeparator)
            out += "\\line ";
        else if (u >= 32 && u < 127)
            out += static_cast<char>(u);
        else if (u >= 127)
            out += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
        else
            out += controlCharacter(u);
    }
    return out;
}

} // namespace

bool readRtf(std::string_view rtf, QTextDocument& document, std::size_t maxPieces) {
    document.clear();
    return Reader(rtf, document, maxPieces).run();
}

bool looksLikeRtf(std::string_view bytes) {
    return bytes.substr(0, 5) == "{\\rtf";
}

std::string writeRtf(const QTextDocument& document) {
    std::vector<QColor> colors;
    const auto colorIndex = [&](const QColor& color) {
        auto it = std::find(colors.begin(), colors.end(), color);
        if (it == colors.end()) it = colors.insert(colors.end(), color);
        return static_cast<int>(it - colors.begin()) + 1;
    };
    std::string body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) body += "\\par\n";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            body += "{\\plain";
            if (f.fontFixedPitch()) body += "\\f" + std::to_string(kFixedPitchFont);
            if (f.fontWeight() >= QFont::Bold) body += "\\b";
            if (f.fontItalic()) body += "\\i";
            if (f.fontUnderline()) body += "\\ul";
            if (f.fontPointSize() > 0)
                body += "\\fs" + std::to_string(static_cast<int>(f.fontPointSize() * 2 + 0.5));
            if (f.foreground().style() != Qt::NoBrush)
                body += "\\cf" + std::to_string(colorIndex(f.foreground().color()));
            if (f.background().style() != Qt::NoBrush)
                body += "\\highlight" + std::to_string(colorIndex(f.background().color()));
            body += " " + escaped(fragment.text()) + "}";
        }
    }
    std::string table = "{\\colortbl ;";
    for (const QColor& c : colors)
        table += "\\red" + std::to_string(c.red()) + "\\green" + std::to_string(c.green()) + "\\blue" +
                 std::to_string(c.blue()) + ";";
    const std::string fonts = "{\\fonttbl{\\f" + std::to_string(kProportionalFont) + "\\fswiss Arial;}{\\f" +
                              std::to_string(kFixedPitchFont) + "\\fmodern Courier New;}}";
    return "{\\rtf1\\ansi\\deff" + std::to_string(kProportionalFont) + fonts + table + "}\n" + body + "\n}";
}

} // namespace plovix
