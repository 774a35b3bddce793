// The RTF reader and writer, and the rich-text viewer's loading of files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "expr/failure.h"
#include "temp_dir.h"
#include "ui/toolkit/rich_text.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// The document's characters as they stand (no blank for a no-break space), paragraphs by "\n".
QString textOf(const QTextDocument& document) {
    // Raw text keeps every character as stored, and Qt ends each block with U+2029, turned into
    // "\n" here so expected strings stay readable; a \line's U+2028 stays inside its block.
    return document.toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
}

QString plainOf(std::string_view rtf) {
    // A fresh document for each call, so no text or format from an earlier case can leak into the
    // result.
    QTextDocument document;
    readRtf(rtf, document);
    return textOf(document);
}

// The character format at a position of the document's plain text.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
    // QTextCursor wants a non-const document, but this cursor only reads. A cursor reports the
    // format of the character before it, so position + 1 gives the format at `position`: position
    // 0 puts the cursor at 1 and yields the first character's format.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(RtfReader, TextParagraphsAndCharacterFormats) {
    // \fs counts half-points, so \fs20 is 10 points and \fs48 is 24. The colour table starts with
    // an empty entry, which makes \cf1 red, \cf2 the blue (0,0,200) and \cf0 the default.
    const std::string rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue200;})"
        R"(\f0\fs20 Plain {\b Bold} \i It\i0  \ul Under\ulnone  \cf1 Red\cf0\par)"
        R"({\fs48\cf2 Big}\line next\tab x\par})";
    QTextDocument document;
    readRtf(rtf, document);
    const QString text = textOf(document);
    // \line stays inside its paragraph as U+2028 and \tab becomes a tab. The last \par leaves an
    // empty third block, hence three blocks and the closing "\n".
    EXPECT_EQ(text, QString("Plain Bold It Under Red\nBig") + QChar(QChar::LineSeparator) + "next\tx\n");
    EXPECT_EQ(document.blockCount(), 3);

    // The first occurrence of each word is used, so each probe word here appears only once or
    // first where it is meant.
    const auto at = [&](const char* word) {
        return formatAt(document, static_cast<int>(text.indexOf(word)));
    };
    EXPECT_EQ(at("Plain").fontWeight(), QFont::Normal);
    EXPECT_EQ(at("Plain").fontPointSize(), 10.0);
    EXPECT_EQ(at("Bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(at("It").fontWeight(), QFont::Normal); // the group ended the bold
    EXPECT_TRUE(at("It").fontItalic());
    EXPECT_FALSE(at("Under").fontItalic());
    EXPECT_TRUE(at("Under").fontUnderline());
    EXPECT_FALSE(at("Red").fontUnderline());
    EXPECT_EQ(at("Red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(at("Big").fontPointSize(), 24.0);
    EXPECT_EQ(at("Big").foreground().color(), QColor(0, 0, 200));
    // The group holding \fs48 closed before \line, so the size falls back to the outer 10 points.
    EXPECT_EQ(at("next").fontPointSize(), 10.0);
}

TEST(RtfReader, EscapesAndSkippedParts) {
    struct Case {
        const char* rtf;
        QString text;
    };
    const Case cases[] = {
        {R"({\rtf1 caf\'e9 \'80})", QString::fromUtf8("café €")},
        {R"({\rtf1 A\u8364?B})", QString::fromUtf8("A€B")},
        {R"({\rtf1\uc2 A\u8364??B\uc0\u8364 C})", QString::fromUtf8("A€B€C")},
        {R"({\rtf1 A\u8364\'80B})", QString::fromUtf8("A€B")}, // the stand-in is an escape
        {R"({\rtf1 \u-4064?})", QString(QChar(0xF020))},       // negative: 65536 - 4064
        {R"({\rtf1 \{x\} a\\b})", QString("{x} a\\b")},
        {R"({\rtf1 A\u B\u-C})", QString("ABC")},   // \u without its number stands for nothing
        {R"({\rtf1 A\bin4 }{\\B})", QString("AB")}, // \bin data is no RTF, braces and all
        {R"({\rtf1 A{\*\data\bin2 }{}B})", QString("AB")},
        {R"({\rtf1 A\bin99 xy})", QString("A")},
        {R"({\rtf1 {\*\generatorx secret}seen})", QString("seen")},
        {R"({\rtf1 {\info{\title T}{\author Me}}{\pict 0a0b}{\stylesheet{\s0 Normal;}}seen})",
         QString("seen")},
        {R"({\rtf1 \zzzunknown7 seen\~x})", QString("seen") + QChar(0x00A0) + "x"},
        {R"({\rtf1 a
b})",
         QString("ab")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainOf(c.rtf), c.text) << c.rtf;
}

TEST(RtfReader, MalformedInputNeverFailsOrHangs) {
    // Inputs far beyond any real document: 200,000 open groups closed again after the text, and a
    // control word of 100,000 letters.
    const std::string deep(200000, '{');
    const std::string closing(200000, '}');
    const std::string longWord = "{\\rtf1 \\" + std::string(100000, 'a') + " x}";
    const std::string cases[] = {"",
                                 "{",
                                 "}",
                                 "{\\rtf1",
                                 "\\",
                                 "{\\rtf1 \\'",
                                 "{\\rtf1 \\'4",
                                 "{\\rtf1 \\'zz x}",
                                 "{\\rtf1 \\u",
                                 "{\\rtf1 \\u-",
                                 "{\\rtf1 \\u99999999999999999999 x}",
                                 "{\\rtf1 \\fs99999999999999999999 x\\fs-5 y\\fs0 z}",
                                 "{\\rtf1 {\\colortbl ;\\red999\\green-1;}\\cf1 a\\cf9 b\\cf-3 c}",
                                 "{\\rtf1 \\uc99999\\u65 abc}",
                                 "}}}{{{\\par}}}\\b",
                                 deep + "text" + closing,
                                 closing + deep,
                                 longWord};
    for (const std::string& rtf : cases) {
        QTextDocument document;
        readRtf(rtf, document);
        // The only check for each case is that the text is no longer than the input's byte count,
        // so nothing can make the reader emit more characters than it read bytes.
        EXPECT_LE(textOf(document).size(), static_cast<qsizetype>(rtf.size()));
    }
    // Even at that depth the text inside the groups is kept.
    EXPECT_EQ(plainOf(deep + "text" + closing), QString("text"));

    // Random documents made of the characters that steer the reader.
    std::mt19937 random(4);
    const std::string alphabet = "{}\\\\\\'u-0123456789abcdefpar;*x \r\n";
    for (int n = 0; n < 3000; ++n) {
        std::string rtf = "{\\rtf1 ";
        // Each body is 0 to 119 characters long.
        const int length = static_cast<int>(random() % 120);
        for (int i = 0; i < length; ++i)
            rtf += alphabet[random() % alphabet.size()];
        QTextDocument document;
        // No result is checked: the case passes when readRtf returns without crashing or hanging.
        readRtf(rtf, document);
    }
}

TEST(RtfReader, ManyRunsInOneParagraph) {
    // Every "}" ends a run: 20,000 runs of one character each in one paragraph.
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i)
        rtf += "a}";
    // After the first "}" closes the document's group, each further unmatched "}" is dropped and
    // the letters around them are still read as one paragraph.
    EXPECT_EQ(plainOf(rtf), QString(20000, QLatin1Char('a')));
}

TEST(RtfReader, FontTableDecidesWhichTextIsFixedPitch) {
    // Font 1 is \fmodern, font 2 has neither \fmodern nor \fprq1 and still counts as fixed, font 3
    // counts by \fprq1 although its family is \froman, and font 4 is proportional.
    const std::string rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}{\f2\fnil{\*\panose 0}Courier;})"
        R"({\f3\froman\fprq1 Other;}{\f4\fswiss Verdana;}}\f0\fs24{\b Title}\par Text {\f1 FD 100}\par)"
        R"({\f2 K}{\f3 L}{\f4 M}\f1 N\plain O})";
    QTextDocument document;
    readRtf(rtf, document);
    const QString text = textOf(document);
    ASSERT_EQ(text, QString("Title\nText FD 100\nKLMNO"));
    const std::pair<const char*, bool> cases[] = {{"Title", false}, {"Text", false}, {"FD 100", true},
                                                  {"K", true},      {"L", true},     {"M", false},
                                                  {"N", true},      {"O", false}};
    for (const auto& [word, fixed] : cases) {
        const QTextCharFormat format = formatAt(document, static_cast<int>(text.indexOf(word)));
        EXPECT_EQ(format.fontFixedPitch(), fixed) << word;
        // Besides the format's flag, QFontInfo checks the font the system actually matched, so the
        // fixed text must resolve to a fixed-pitch family installed on the machine.
        EXPECT_EQ(QFontInfo(format.font()).fixedPitch(), fixed) << word;
        if (fixed) {
            EXPECT_EQ(QFontInfo(format.font()).family(), "Liberation Mono") << word;
        }
    }
    // "Title" at position 0 keeps the bold of its group.
    EXPECT_EQ(formatAt(document, 0).fontWeight(), QFont::Bold);

    // A font table without a group per font, and a default font that is fixed pitch.
    QTextDocument plain;
    // Font entries that are not in groups are split by ";". \deff1 makes the fixed-pitch font the
    // default, so "x", before any \f, is fixed and "y", after \f0, is not.
    readRtf(R"({\rtf1\deff1{\fonttbl\f0\fswiss Arial;\f1\fmodern Courier New;}x\f0 y})", plain);
    EXPECT_TRUE(formatAt(plain, 0).fontFixedPitch());
    EXPECT_FALSE(formatAt(plain, 1).fontFixedPitch());
}

TEST(RtfWriter, WhatItWritesReadsBackTheSame) {
    const std::string rtf =
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}})"
        R"({\colortbl ;\red10\green20\blue30;}Plain {\b\i Both} {\ul\fs40 Big}\par)"
        R"(\cf1 Col\'e9 {x\}} \u8364?\tab end\par{\b Title} {\f1 FD 100 {\b RT 90}} a\'01\'1fb})";
    QTextDocument first;
    readRtf(rtf, first);
    QTextDocument second;
    readRtf(writeRtf(first), second);
    // Positions are compared one by one below, so the texts must match exactly first.
    ASSERT_EQ(textOf(second), textOf(first));
    const QString text = textOf(first);
    for (int i = 0; i < text.size(); ++i) {
        const QTextCharFormat a = formatAt(first, i), b = formatAt(second, i);
        EXPECT_EQ(a.fontWeight(), b.fontWeight()) << i;
        EXPECT_EQ(a.fontItalic(), b.fontItalic()) << i;
        EXPECT_EQ(a.fontUnderline(), b.fontUnderline()) << i;
        EXPECT_EQ(a.fontPointSize(), b.fontPointSize()) << i;
        EXPECT_EQ(a.foreground().color(), b.foreground().color()) << i;
        EXPECT_EQ(a.fontFixedPitch(), b.fontFixedPitch()) << i;
    }
    // "RT 90" inherits fixed pitch from the enclosing \f1 group and adds bold; the written RTF
    // must carry both on the same run.
    EXPECT_TRUE(formatAt(second, static_cast<int>(text.indexOf("RT 90"))).fontFixedPitch());
    EXPECT_EQ(formatAt(second, static_cast<int>(text.indexOf("RT 90"))).fontWeight(), QFont::Bold);
}

TEST(RichTextBox, LoadsPlainTextAndRtfFilesByAUsersPath) {
    test::TempDir dir;
    dir.write("KWHELP/FD", "FD moves\nforward\n");
    dir.write("KWHELP/CIRCLE", "{\\rtf1 A {\\b circle}\\par two}");
    dir.write("KWHELP/OLD", std::string("caf\xe9"));
    Window window;
    RichTextBox viewer(window, "RichTextBox1");

    // The path uses backslashes and lower case but names the upper-case file written above, and
    // loading must still find it.
    viewer.loadFile(dir.path().string() + "\\kwhelp\\fd");
    // Each "\n" of the plain file comes back as "\r\n", both from text() and in the "text" field.
    EXPECT_EQ(viewer.text(), "FD moves\r\nforward\r\n");
    EXPECT_EQ(viewer.field("text")->text, "FD moves\r\nforward\r\n");
    viewer.loadFile(dir / "KWHELP/CIRCLE");
    // The file has no extension and is read as RTF from its content; its paragraph break shows as
    // "\r\n" while rtf() keeps the bold.
    EXPECT_EQ(viewer.text(), "A circle\r\ntwo");
    EXPECT_NE(viewer.rtf().find("\\b"), std::string::npos);
    viewer.loadFile(dir / "KWHELP/OLD"); // no UTF-8: Windows-1252
    EXPECT_EQ(viewer.text(), "caf\xc3\xa9");

    // A missing file and a folder both throw Failure instead of loading.
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/NONE"), Failure);
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP"), Failure); // a folder
    // A pipe would block the window, a file beyond 8 MiB hold it for seconds: neither is read.
    ASSERT_EQ(mkfifo((dir / "KWHELP/PIPE").c_str(), 0600), 0);
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/PIPE"), Failure);
    // One byte more than 8 MiB.
    dir.write("KWHELP/HUGE", std::string((8u << 20) + 1, 'x'));
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/HUGE"), Failure);
    // Every failed load left the last good text in place.
    EXPECT_EQ(viewer.text(), "caf\xc3\xa9");
}

// How each character shows in the viewer, one line a character: the character, the font that the
// layout takes (its format over the viewer's own font), as the font system finds it, and the colours.
std::vector<std::string> looksOf(const QTextDocument& document) {
    std::vector<std::string> looks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Resolving the format over the document's default font fills in what the format
            // leaves unset, as layout does; QFontInfo then reports the font the system matched.
            const QFontInfo font(format.font().resolve(document.defaultFont()));
            const auto colour = [](const QBrush& brush) {
                // NoBrush means no colour was set; writing "none" keeps an unset colour apart from
                // an explicit black.
                return brush.style() == Qt::NoBrush ? std::string("none")
                                                    : brush.color().name().toStdString();
            };
            const std::string look =
                " " + font.family().toStdString() + " " + std::to_string(font.pixelSize()) +
                "px bold=" + std::to_string(font.bold()) + " italic=" + std::to_string(font.italic()) +
                " underline=" + std::to_string(format.fontUnderline()) +
                " fixed=" + std::to_string(font.fixedPitch()) + " fore=" + colour(format.foreground()) +
                " back=" + colour(format.background());
            // One entry for each UTF-16 unit, led by its code, so any changed character or format
            // shows in the comparison.
            for (const QChar c : it.fragment().text())
                looks.push_back(std::to_string(c.unicode()) + look);
        }
        // A marker for each block, so moved or lost paragraph breaks also differ.
        looks.emplace_back("paragraph end");
    }
    return looks;
}

// F11 writes the viewer's document as RTF followed by a line break. A topic saved so shows exactly
// as before when it is opened again, whether it was plain text, shown in the viewer's own font, or
// rich text, and saving it again writes the same bytes.
TEST(RichTextBox, ATopicSavedAsRtfShowsAsBeforeAndSavesToTheSameBytes) {
    std::ifstream help(std::filesystem::path(PLOVIX_KWHELP) / "HELP", std::ios::binary);
    const std::string topic{std::istreambuf_iterator<char>(help), std::istreambuf_iterator<char>()};
    // Without this check, a missing HELP file would make the last case pass on empty input.
    ASSERT_FALSE(topic.empty());
    // Plain text with CRLF, tabs, UTF-8, braces and a backslash; mixed line ends; a Windows-1252
    // byte with a control byte; RTF using \plain; RTF with a font table, colour, \highlight and an
    // odd \fs17 (8.5 points); and a real topic.
    const std::string sources[] = {
        "FD moves the turtle.\r\n\r\nExample:\tFD 100\r\ncaf\xc3\xa9 \xe2\x82\xac {x} a\\b\r\n",
        "one\rtwo\nthree",
        "caf\xe9\x01",
        R"({\rtf1 {\b FD} moves\par {\i plain} size\plain  after plain})",
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}}{\colortbl ;\red255\green0\blue0;})"
        R"(\fs24 {\b\fs32 FD}\par \cf1\highlight1 red {\f1\ul FD 100}\plain  small\fs17  odd})",
        topic,
    };
    test::TempDir dir;
    Window window;
    RichTextBox viewer(window, "RichTextBox1");
    for (const std::string& source : sources) {
        dir.write("KWHELP/TOPIC", source);
        viewer.loadFile(dir / "KWHELP/TOPIC");
        const std::vector<std::string> shown = looksOf(viewer.document());
        // The "\r\n" follows the RTF as F11 writes it.
        const std::string saved = viewer.rtf() + "\r\n";
        dir.write("KWHELP/SAVED", saved);
        // Clearing first means that what is compared next can only come from the saved file.
        viewer.setText("");
        viewer.loadFile(dir / "KWHELP/SAVED");
        EXPECT_EQ(looksOf(viewer.document()), shown) << source.substr(0, 40);
        // Writing the reloaded document must give the same bytes, so a second save changes
        // nothing.
        EXPECT_EQ(viewer.rtf() + "\r\n", saved) << source.substr(0, 40);
    }
    // Plain text shows in the viewer's font, 8.25 points: 11 pixels.
    dir.write("KWHELP/TOPIC", sources[0]);
    viewer.loadFile(dir / "KWHELP/TOPIC");
    // 70 is the code of "F", the first character of the plain text; "none" for both colours shows
    // that plain text carries no colour.
    EXPECT_EQ(looksOf(viewer.document()).front(),
              "70 Liberation Sans 11px bold=0 italic=0 underline=0 fixed=0 "
              "fore=none back=none");
}

std::string repeated(const std::string& piece, int times) {
    // Joins `times` copies; zero or fewer gives an empty string.
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Topics whose layout alone held the window for seconds or minutes, and smaller ones of the same
// kinds just beyond the budget.
TEST(RichTextBox, TopicsThatTakeTooLongToLayOutAreRefusedAndKeepTheDocument) {
    std::string sizes = "{\\rtf1 ";
    // Half-points 2 through 3201, so 3,200 sizes, each with its own one-letter run.
    for (int halfPoints = 2; halfPoints < 3202; ++halfPoints)
        sizes += "\\fs" + std::to_string(halfPoints) + " a";
    const std::string stackedMarks = "a" + repeated("\xcc\x81", 1100);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case is just beyond a limit whose counterpart below is shown in the next test: 1,002
    // runs against 1,000 (501 and 500 of "{\b a}a"), 41 × 2 × 244 = 20,008 runs against 243
    // paragraphs' 19,926, 10,001 characters against 9,999, and \fs2 to \fs130 giving 129 formats.
    const Case cases[] = {
        {"26,000 bold and plain runs in one paragraph", "{\\rtf1 " + repeated("\\b a\\b0 a", 13000) + "}"},
        {"3,200 font sizes", sizes + "}"},
        {"one line of 250,000 characters", std::string(250000, 'x')},
        {"600 KB of runs in many paragraphs",
         "{\\rtf1 " + repeated(repeated("{\\b a}a", 1000) + "\\par ", 85) + "}"},
        {"14 paragraphs of 1,000 characters at 1600 points",
         "{\\rtf1 \\fs3200 " + repeated(std::string(1000, 'x') + "\\par ", 14) + "}"},
        {"a paragraph of 1,002 runs", "{\\rtf1 " + repeated("{\\b a}a", 501) + "}"},
        {"20,008 runs in short paragraphs",
         "{\\rtf1 " + repeated(repeated("{\\b a}a", 41) + "\\par ", 244) + "}"},
        {"a paragraph of 10,001 characters", std::string(10001, 'x')},
        {"200,001 characters", repeated(std::string(9999, 'x') + "\n", 21)},
        {"10,000 lines", std::string(10000, '\n')},
        {"129 formats", sizes.substr(0, sizes.find("\\fs131")) + "}"},
        {"a stack of 1,100 combining marks", stackedMarks},
        {"1,100 accents put on letters", repeated("a\xcc\x81", 1100)},
        {"1,100 changes of script", repeated("a\xe4\xb8\xad", 550)},
        {"1,100 changes of direction", repeated("\xd7\x90"
                                                "1",
                                                550)},
        {"1,100 format characters", repeated("a\xe2\x80\x8e", 1100)},
    };
    test::TempDir dir;
    dir.write("KWHELP/FD", "{\\rtf1 {\\b FD} moves}");
    Window window;
    RichTextBox viewer(window, "RichTextBox1");
    // A bold topic is loaded first; each refused load must leave both its text and its bold in
    // place.
    viewer.loadFile(dir / "KWHELP/FD");
    for (const Case& c : cases) {
        dir.write("KWHELP/HOSTILE", c.bytes);
        EXPECT_THROW(viewer.loadFile(dir / "KWHELP/HOSTILE"), Failure) << c.what;
        EXPECT_EQ(viewer.text(), "FD moves") << c.what;
    }
    EXPECT_EQ(viewer.document().begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// The same kinds of text within the budget show, and so does a long real topic with a picture.
TEST(RichTextBox, LongTopicsWithinTheBudgetShow) {
    std::string topics;
    // Every topic in the help directory, each followed by \par.
    for (const auto& entry : std::filesystem::directory_iterator(PLOVIX_KWHELP)) {
        std::ifstream in(entry.path(), std::ios::binary);
        topics +=
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\\par\n";
    }
    const std::string picture =
        "{\\pict\\pngblip\\picw320\\pich240 " + repeated("89504e470d0a1a0a", 20000) + "}";
    // Counterparts of the refused cases, kept within the budget, and a document holding every
    // topic three times with the picture between copies.
    const std::string cases[] = {
        "{\\rtf1 " + repeated(topics, 2) + picture + "\\par " + topics + "}",
        "{\\rtf1 " + repeated("{\\b a}a", 500) + "}",
        "{\\rtf1 " + repeated(repeated("{\\b a}a", 41) + "\\par ", 243) + "}",
        std::string(9999, 'x'),
        std::string(9999, '\n'),
        "a" + repeated("\xcc\x81", 999),
        repeated("\xe0\xa4\x95\xe0\xa4\xbf", 1500), // the vowel signs of a script are no accents
        "{\\rtf1 \\fs3200 " + std::string(70, 'x') + "}",
    };
    test::TempDir dir;
    Window window;
    RichTextBox viewer(window, "RichTextBox1");
    for (const std::string& bytes : cases) {
        dir.write("KWHELP/LONG", bytes);
        // Emptying the viewer first means non-empty text after the load can only come from this
        // load.
        viewer.setText("");
        EXPECT_NO_THROW(viewer.loadFile(dir / "KWHELP/LONG")) << bytes.substr(0, 60);
        EXPECT_FALSE(viewer.text().empty()) << bytes.substr(0, 60);
    }
    dir.write("KWHELP/LONG", cases[0]);
    viewer.loadFile(dir / "KWHELP/LONG");
    // Text from the real topics shows, the picture's hex digits do not, and the bold survives in
    // rtf().
    EXPECT_NE(viewer.text().find("Inputs:"), std::string::npos);
    EXPECT_EQ(viewer.text().find("89504e47"), std::string::npos);
    EXPECT_NE(viewer.rtf().find("\\b"), std::string::npos);
}

// Every UTF-16 unit of the text as a \u escape, as word processors write other scripts.
std::string escaped(const QString& text) {
    std::string out;
    for (const QChar c : text)
        out += "\\u" + std::to_string(static_cast<std::int16_t>(c.unicode())) + "?";
    return out;
}

// One letter of each of the first `count` scripts in code point order, Latin among them.
QString lettersOfScripts(int count) {
    QString letters;
    std::vector<QChar::Script> seen;
    // Starting at "A" makes Latin the first script found; later Latin letters are skipped as
    // already seen.
    for (char32_t c = 0x41; c < 0x110000 && std::ssize(seen) < count; ++c) {
        const QChar::Script script = QChar::script(c);
        // Non-letters and the Unknown, Inherited and Common scripts, which order at or before
        // Script_Common, carry no script of their own.
        if (!QChar::isLetter(c) || script <= QChar::Script_Common ||
            std::find(seen.begin(), seen.end(), script) != seen.end())
            continue;
        seen.push_back(script);
        letters += QString::fromUcs4(&c, 1);
    }
    return letters;
}

// A topic of one paragraph of the text in each size from 8 points up, in each of the formats.
std::string topicInSizes(const QString& text, int sizes, const std::vector<std::string>& formats = {""}) {
    std::string rtf = "{\\rtf1\\ansi{\\colortbl ;\\red200\\green0\\blue0;}";
    for (int size = 0; size < sizes; ++size)
        for (const std::string& format : formats)
            rtf += "\\plain\\fs" + std::to_string(16 + 2 * size) + format + " " + escaped(text) + "\\par\n";
    return rtf + "}";
}

bool fits(const std::string& rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    // Only the budget is asked, with no viewer, so the test measures the counting rule apart from
    // file loading.
    return fitsLayoutBudget(document);
}

// Qt looks for the fonts that show a script once for each font that the script is written in, about
// ten milliseconds each for a script shaped by a font's own tables: a topic of a few KB with many
// scripts in many sizes held the window for seconds. Colour and underline make no other font.
TEST(LayoutBudget, CountsEachScriptInEachFont) {
    const QString devanagari = QString::fromUtf8("\xe0\xa4\x95");
    const QString eightScripts = QString::fromUtf8("a \xce\xb1 \xd0\xb4 \xd8\xb3 \xd7\xa9 \xe4\xb8\xad "
                                                   "\xe3\x81\x82 \xe3\x82\xa2"); // Latin to Katakana
    struct Case {
        const char* what;
        std::string rtf;
    };
    // Each refused case sits one step beyond a shown one: 13 sizes of Devanagari against 12, and 8
    // scripts in 51 sizes (408 script-font pairs) against 50 (400). Plain and bold in 7 sizes make
    // 14 fonts.
    const Case refused[] = {
        {"72 scripts in 10 sizes", topicInSizes(lettersOfScripts(72), 10)},
        {"Devanagari in 13 sizes", topicInSizes(devanagari, 13)},
        {"Devanagari in 7 sizes, plain and bold", topicInSizes(devanagari, 7, {"", "\\b"})},
        {"8 scripts in 51 sizes", topicInSizes(eightScripts, 51)},
    };
    ASSERT_GE(lettersOfScripts(72).size(), 72);
    for (const Case& c : refused)
        EXPECT_FALSE(fits(c.rtf)) << c.what;

    // Three formats in 12 sizes still fit, because colour and underline keep the font of their
    // size.
    const Case shown[] = {
        {"Devanagari in 12 sizes, in colour and underlined",
         topicInSizes(devanagari, 12, {"", "\\cf1", "\\ul"})},
        {"8 scripts in 50 sizes", topicInSizes(eightScripts, 50)},
    };
    for (const Case& c : shown)
        EXPECT_TRUE(fits(c.rtf)) << c.what;
}

// A page of greetings in seven writing systems, with headings, emphasis and an example, in four
// sizes: what a real topic in several languages looks like.
TEST(LayoutBudget, MixedLanguagePagesShow) {
    const char* greetings[][2] = {
        {"English", "Good morning, world."},
        {"Greek", "\xce\x9a\xce\xb1\xce\xbb\xce\xb7\xce\xbc\xce\xad\xcf\x81\xce\xb1 \xce\xba\xcf\x8c\xcf\x83"
                  "\xce\xbc\xce\xb5."},
        {"Russian", "\xd0\x97\xd0\xb4\xd1\x80\xd0\xb0\xd0\xb2\xd1\x81\xd1\x82\xd0\xb2\xd1\x83\xd0\xb9, "
                    "\xd0\xbc\xd0\xb8\xd1\x80."},
        {"Arabic", "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 \xd8\xa8\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa7\xd9"
                   "\x84\xd9\x85."},
        {"Hebrew", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d."},
        {"Chinese", "\xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\x96\xe7\x95\x8c\xe3\x80\x82"},
        {"Japanese", "\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf\xe3\x80\x81\xe3\x82"
                     "\xb3\xe3\x83\xb3\xe3\x83\x94\xe3\x83\xa5\xe3\x83\xbc\xe3\x82\xbf\xe3\x80\x82"},
        {"Hindi", "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 \xe0\xa4\xa6"
                  "\xe0\xa5\x81\xe0\xa4\xa8\xe0\xa4\xbf\xe0\xa4\xaf\xe0\xa4\xbe."},
    };
    QString all;
    // Every greeting in one line, used as the heading and again at the end of each section.
    for (const auto& [language, text] : greetings)
        all += QString::fromUtf8(text) + " ";
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                      "{\\colortbl ;\\red0\\green0\\blue200;}\\fs36\\b " +
                      escaped(all) + "\\b0\\par\n";
    for (const auto& [language, text] : greetings) {
        const QString greeting = QString::fromUtf8(text);
        // For each language: a bold heading, an italic name, the greeting coloured and underlined,
        // then bold, a fixed-pitch PRINT line, and every greeting again at 9 points.
        rtf += "\\fs28\\b " + std::string(language) + " " + escaped(greeting) + "\\b0\\par\n\\fs22 {\\i " +
               language + "} says {\\cf1\\ul " + escaped(greeting) + "} or {\\b " + escaped(greeting) +
               "}\\par\n{\\f1 PRINT \"" + escaped(greeting) + "}\\par\n\\fs18 " + escaped(all) + "\\par\n";
    }
    // This page must fit the budget.
    EXPECT_TRUE(fits(rtf + "}"));
}

TEST(RtfReader, StopsAfterTheMostPieces) {
    QTextDocument document;
    // The third argument caps the pieces read. With 4 the whole text is read; with 3 readRtf
    // returns false and keeps "a", the bold "b" and the paragraph break but not "c".
    EXPECT_TRUE(readRtf("{\\rtf1 a{\\b b}\\par c}", document, 4));
    EXPECT_FALSE(readRtf("{\\rtf1 a{\\b b}\\par c}", document, 3));
    // The second read replaced the first's text instead of adding to it.
    EXPECT_EQ(textOf(document), QString("ab\n"));
}

} // namespace
} // namespace plovix
