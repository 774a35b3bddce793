// The rich-text viewer control, and our small RTF reader and writer behind it.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "ui/toolkit/control.h"

class QTextDocument;

namespace plovix {

// Reads RTF into a document: groups, \par, \line, \tab, \b, \i, \ul, \ulnone, \plain, \fs, the
// colour table with \cf and \highlight (the background behind text), the font table with \f and
// \deff, \'hh and \u escapes; \binN data is passed over. A font of family \fmodern (or \fprq1),
// or named "Courier New" or "Courier", shows in a fixed-pitch font. Every other control word and
// destination is skipped. Text under no \fs (none yet, or none since \plain) has no size of its
// own and shows in the document's default font, the viewer's, as plain text does. Malformed input
// (unbalanced braces, cut-off escapes, huge numbers) never fails or hangs, and the time taken grows
// in step with the input. Reading stops after `maxPieces` runs of text and paragraphs, and then
// gives false.
bool readRtf(std::string_view rtf, QTextDocument& document,
             std::size_t maxPieces = std::numeric_limits<std::size_t>::max());
// Writes a document as RTF that readRtf reads back as it was (bold, italic, underline, size,
// colour, background colour, fixed pitch, and every character), and that writes the same bytes
// again once read: text without a size of its own gets no \fs. A font table of "Arial" (\f0) and
// "Courier New" (\f1).
std::string writeRtf(const QTextDocument& document);
// Whether a file's bytes are RTF ("{\rtf").
bool looksLikeRtf(std::string_view bytes);
// Whether the viewer lays the document out and shows it within half a second, also over the
// whole width of a large screen: few enough characters (a large one counts as often as it is
// wider), paragraphs, formats, and places where a line's layout starts anew (a change of format,
// script or direction, a format character, an accent mark or a mark stacked on another), in all
// and in each paragraph; and few enough pairs of a font and a script written in it, for each of
// which Qt looks for the fonts that show that script.
bool fitsLayoutBudget(const QTextDocument& document);
// Whether Qt's documents take a character of the text as the end of a paragraph.
bool endsParagraph(QChar c);

class RichTextBox : public Control {
public:
    RichTextBox(Container& container, std::string name);

    // Loads a file by a user's path: RTF through readRtf, anything else as plain text (UTF-8, or
    // Windows-1252 when it is no valid UTF-8). Throws Failure when the file cannot be read, is
    // larger than 8 MiB or does not fit the layout budget, keeping the document.
    void loadFile(const std::string& name);
    // The document's plain text, lines separated by "\r\n".
    std::string text() const override;
    void setText(const std::string& text) override;
    // The document as RTF, for saving.
    std::string rtf() const;
    QTextDocument& document() const;

    std::vector<std::string> fieldNames() const override;

protected:
    void applyColors() override;
    void applyFont() override;
};

} // namespace plovix
