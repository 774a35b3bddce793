// The part of a line of text that can reach a stretch of the canvas, and where its ink can lie.
#include "ui/toolkit/text_span.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace plovix {

namespace {

// The widest part of a line that Qt is given to lay out at once, in pixels: half of what its 26.6
// fixed point holds.
constexpr double kLongest = 1 << 24;
// A line of at most this many UTF-16 units that starts within the stretch is drawn whole: at 20
// ems a unit in the largest type it stays below kLongest (the widest glyph of the fonts installed
// with the workbench advances 1.74 em, a tab 80 pixels).
constexpr qsizetype kShortUnits = 256;
// A long line is measured in blocks of whole grapheme clusters of at most this many units.
constexpr qsizetype kBlockUnits = 32;
// Glyph boxes are measured on outlines; the pixels drawn from them lie within a pixel of them.
constexpr int kInkSlack = 2;

bool isSeparator(QChar c) {
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Tabs and separators end the runs of a line that are shaped as one: a tab moves to the next
// stop, counted from the line's start, and a separator takes no room.
bool isRunBreak(QChar c) {
    return c == QLatin1Char('\t') || isSeparator(c);
}

// `text` laid out as QPainter::drawText lays out a line: on one line, in the direction of its
// first strong letter, blanks at its end counted.
struct OneLine {
    OneLine(const QString& text, const QFont& font, const QPaintDevice* device) : layout(text, font, device) {
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(Qt::LayoutDirectionAuto);
        layout.setTextOption(option);
        layout.beginLayout();
        line = layout.createLine();
        layout.endLayout();
    }
    double xAt(qsizetype position) const { return line.cursorToX(static_cast<int>(position)); }
    QTextLayout layout;
    QTextLine line;
};

// The code point at `i` and the units it takes.
std::pair<char32_t, qsizetype> codePointAt(const QString& text, qsizetype i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[i], text[i + 1]), 2};
    return {text[i].unicode(), 1};
}

// Whether the bidirectional algorithm can reverse some part of the line.
bool mayRunRightToLeft(const QString& line) {
    for (qsizetype i = 0, units = 1; i < line.size(); i += units) {
        char32_t c = 0;
        std::tie(c, units) = codePointAt(line, i);
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Where a tab at `x` moves the line to: the next stop, every `stop` pixels from the line's start,
// worked out as Qt does in 26.6 fixed point. Its quotient x / stop rounds to the nearest 1/64, so
// a stop less than stop / 128 ahead is passed over.
double nextTabStop(double x, double stop) {
    const auto x64 = std::llround(x * 64), stop64 = std::max(1LL, std::llround(stop * 64));
    const long long stops = (x64 * 64 + stop64 / 2) / stop64 / 64;
    return static_cast<double>((stops + 1) * stop64) / 64;
}

// A line cut into blocks: whole grapheme clusters of up to kBlockUnits units (a longer cluster in
// pieces of that many, a surrogate pair kept whole), and each tab or separator a block of its own.
// A block is measured laid out with its neighbours in its run, so that kerning, ligatures and other
// shaping across its ends count as in the whole line. Qt gives the neutral characters at the start
// of a text (blanks, digits, marks) the script of the letters that follow them, but in a line that
// of the letters before them, which picks their font and shaping: a text laid out from within the
// line starts with the letter that set the script there, and a tab that keeps it from the rest.
class BlockedLine {
public:
    BlockedLine(const QString& line, const QFont& font, const QPaintDevice* device)
        : line_(line), font_(font), device_(device) {
        bounds_.push_back(0);
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
        qsizetype clusterStart = 0;
        for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
            if (isRunBreak(line[clusterStart])) {
                if (clusterStart > bounds_.back()) bounds_.push_back(clusterStart);
                bounds_.push_back(end);
            } else {
                if (end - bounds_.back() > kBlockUnits && clusterStart > bounds_.back())
                    bounds_.push_back(clusterStart);
                while (end - bounds_.back() > kBlockUnits) {
                    qsizetype cut = bounds_.back() + kBlockUnits;
                    if (line[cut - 1].isHighSurrogate()) --cut;
                    bounds_.push_back(cut);
                }
            }
            clusterStart = end;
        }
        if (clusterStart > bounds_.back()) bounds_.push_back(clusterStart);
        findScriptSetters();
        tabStop_ = QFontMetricsF(font, device).horizontalAdvance(QStringLiteral("\t"));
    }
    std::size_t blocks() const { return bounds_.size() - 1; }
    bool isBreak(std::size_t i) const { return isRunBreak(line_[bounds_[i]]); }
    QString text(std::size_t first, std::size_t last) const {
        return line_.sliced(bounds_[first], bounds_[last] - bounds_[first]);
    }
    // Where block i ends when it starts at x, in a line that runs left to right.
    double after(std::size_t i, double x) const {
        if (isBreak(i)) return line_[bounds_[i]] == QLatin1Char('\t') ? nextTabStop(x, tabStop_) : x;
        const std::size_t first = i > 0 && !isBreak(i - 1) ? i - 1 : i;
        const std::size_t last = i + 1 < blocks() && !isBreak(i + 1) ? i + 2 : i + 1;
        const QString context = scriptContext(first);
        const OneLine window(context + text(first, last), font_, device_);
        const qsizetype start = context.size() + bounds_[i] - bounds_[first];
        return x + window.xAt(start + bounds_[i + 1] - bounds_[i]) - window.xAt(start);
    }
    // The width of block i alone, in whichever direction it runs.
    double width(std::size_t i) const {
        if (isBreak(i)) return line_[bounds_[i]] == QLatin1Char('\t') ? tabStop_ : 0;
        return OneLine(text(i, i + 1), font_, device_).line.naturalTextWidth();
    }
    // The blocks `first` to `last` of a run, to be drawn on their own with the block `anchor` among
    // them starting at x: the text, led by the letter that sets its script (drawn further left),
    // and where it starts.
    TextPiece piece(std::size_t first, std::size_t anchor, double x, std::size_t last) const {
        const QString context = scriptContext(first);
        const QString text = context + this->text(first, last);
        if (context.isEmpty() && first == anchor) return {text, x};
        const OneLine start(context + this->text(first, anchor + 1), font_, device_);
        return {text, x - start.xAt(context.size() + bounds_[anchor] - bounds_[first])};
    }

private:
    // The letter whose script the text from block `first` on continues, and a tab; none at the
    // line's start or while no letter has set a script.
    QString scriptContext(std::size_t first) const {
        const qsizetype setter = scriptSetters_[first];
        if (setter < 0) return {};
        return line_.sliced(setter, codePointAt(line_, setter).second) + QLatin1Char('\t');
    }
    // For each block, the character that set the script in force where it starts, as Qt itemizes
    // a line: neutral characters and marks continue the script before them.
    void findScriptSetters() {
        scriptSetters_.assign(bounds_.size(), -1);
        QChar::Script script = QChar::Script_Common;
        qsizetype setter = -1;
        std::size_t block = 0;
        for (qsizetype i = 0, units = 1; i < line_.size(); i += units) {
            while (block < bounds_.size() && bounds_[block] <= i)
                scriptSetters_[block++] = setter;
            char32_t c = 0;
            std::tie(c, units) = codePointAt(line_, i);
            const QChar::Script next = QChar::script(c);
            if (next == script || next <= QChar::Script_Common) continue;
            if (script > QChar::Script_Common) {
                const auto category = QChar::category(c);
                if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
                    category == QChar::Mark_Enclosing)
                    continue;
            }
            script = next;
            setter = i;
        }
    }
    const QString& line_;
    const QFont& font_;
    const QPaintDevice* device_;
    std::vector<qsizetype> bounds_;
    std::vector<qsizetype> scriptSetters_;
    double tabStop_ = 0;
};

// The pieces of a line that may run right to left: Qt orders its runs over its whole length, so
// any part of it may show at its start. It is drawn whole, as far as Qt can lay it out.
std::vector<TextPiece> wholeLineReaching(const BlockedLine& line, double from) {
    std::size_t i = 0;
    double x = 0;
    for (; i < line.blocks() && x < kLongest; ++i)
        x += line.width(i);
    if (x <= from) return {};
    return {{line.text(0, i), 0}};
}

} // namespace

std::vector<TextPiece> piecesReaching(const QString& line, const QFont& font, const QPaintDevice* device,
                                      double from, double to) {
    if (line.size() <= kShortUnits && from < 0 && to > 0) return {{line, 0}};
    if (to <= 0) return {};
    const BlockedLine blocked(line, font, device);
    if (mayRunRightToLeft(line)) return wholeLineReaching(blocked, from);
    // Where each block starts, up to the first at or beyond `to`.
    std::vector<double> xs{0};
    std::size_t anchor = 0;
    while (xs.size() <= blocked.blocks() && xs.back() < to) {
        if (xs.back() <= from) anchor = xs.size() - 1;
        xs.push_back(blocked.after(xs.size() - 1, xs.back()));
    }
    const std::size_t reached = xs.size() - 1;
    if (reached == 0 || (reached == blocked.blocks() && xs.back() <= from)) return {};
    // A block beyond the cut keeps the shaping next to it.
    const std::size_t last = std::min(reached + 1, blocked.blocks());
    if (xs.back() < kLongest) return {{blocked.text(0, last), 0}};
    // Too long for Qt from its start: the line is drawn from a block before the anchor, the last
    // block start before `from`, placed so that the anchor lies where the whole line puts it, and
    // anew after every tab or separator, whose runs Qt would place from the start of the text.
    const auto runEnd = [&](std::size_t first) {
        while (first < last && !blocked.isBreak(first))
            ++first;
        return first;
    };
    std::vector<TextPiece> pieces;
    std::size_t first = anchor + 1;
    if (!blocked.isBreak(anchor)) {
        first = anchor > 0 && !blocked.isBreak(anchor - 1) ? anchor - 1 : anchor;
        const std::size_t end = runEnd(first);
        pieces.push_back(blocked.piece(first, anchor, xs[anchor], end));
        first = end + 1;
    }
    // A run after a tab or separator may start on the canvas, where the letter that sets its
    // script would show: it is drawn without, so neutral characters at its start may take the
    // script of the letters after them.
    for (std::size_t end = 0; first < last; first = end + 1) {
        end = runEnd(first);
        if (end > first) pieces.push_back({blocked.text(first, end), xs[first]});
    }
    return pieces;
}

std::optional<QRect> inkBounds(const QString& text, const QFont& font, const QPaintDevice* device,
                               QPointF origin) {
    // drawText gives separators no room where a layout breaks the line, and places marks and
    // other glyphs next to control and format characters (a soft hyphen, a line feed) elsewhere
    // than a layout does: their ink is not known.
    const auto unlaid = [](QChar c) {
        const auto category = c.category();
        return (category == QChar::Other_Control && c != QLatin1Char('\t')) ||
               category == QChar::Other_Format || isSeparator(c);
    };
    if (std::any_of(text.begin(), text.end(), unlaid)) return std::nullopt;
    const OneLine one(text, font, device);
    QRectF ink;
    for (const QGlyphRun& run : one.layout.glyphRuns()) {
        const QRawFont glyphFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            ink |= glyphFont.boundingRect(glyphs[i]).translated(positions[i]);
    }
    if (ink.isNull()) return QRect();
    return ink.translated(origin.x(), origin.y() - one.line.ascent())
        .toAlignedRect()
        .adjusted(-kInkSlack, -kInkSlack, kInkSlack, kInkSlack);
}

} // namespace plovix
