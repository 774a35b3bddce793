// The RTF reader and writer, and the rich-text viewer's loading of files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "expr/failure.h"
#include "temp_dir.h"
#include "ui/toolkit/rich_text.h"
#include "ui/toolkit/window.h"

namespace plovix {
namespace {

// The document's characters as they stand (no blank for a no-break space), paragraphs by "\n".
QString textOf(const QTextDocument& document) {
    return document.toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
}

QString plainOf(std::string_view rtf) {
    QTextDocument document;
    readRtf(rtf, document);
    return textOf(document);
}

// The character format at a position of the document's plain text.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(RtfReader, TextParagraphsAndCharacterFormats) {
    const std::string rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue200;})"
        R"(\f0\fs20 Plain {\b Bold} \i It\i0  \ul Under\ulnone  \cf1 Red\cf0\par)"
        R"({\fs48\cf2 Big}\line next\tab x\par})";
    QTextDocument document;
    readRtf(rtf, document);
    const QString text = textOf(document);
    EXPECT_EQ(text, QString("Plain Bold It Under Red\nBig") + QChar(QChar::LineSeparator) + "next\tx\n");
    EXPECT_EQ(document.blockCount(), 3);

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
        EXPECT_LE(textOf(document).size(), static_cast<qsizetype>(rtf.size()));
    }
    EXPECT_EQ(plainOf(deep + "text" + closing), QString("text"));

    // Random documents made of the characters that steer the reader.
    std::mt19937 random(4);
    const std::string alphabet = "{}\\\\\\'u-0123456789abcdefpar;*x \r\n";
    for (int n = 0; n < 3000; ++n) {
        std::string rtf = "{\\rtf1 ";
        const int length = static_cast<int>(random() % 120);
        for (int i = 0; i < length; ++i)
            rtf += alphabet[random() % alphabet.size()];
        QTextDocument document;
        readRtf(rtf, document);
    }
}

TEST(RtfReader, ManyRunsInOneParagraph) {
    // Every "}" ends a run: 20,000 runs of one character each in one paragraph.
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 20000; ++i)
        rtf += "a}";
    EXPECT_EQ(plainOf(rtf), QString(20000, QLatin1Char('a')));
}

TEST(RtfReader, FontTableDecidesWhichTextIsFixedPitch) {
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
        EXPECT_EQ(QFontInfo(format.font()).fixedPitch(), fixed) << word;
        if (fixed) {
            EXPECT_EQ(QFontInfo(format.font()).family(), "Liberation Mono") << word;
        }
    }
    EXPECT_EQ(formatAt(document, 0).fontWeight(), QFont::Bold);

    // A font table without a group per font, and a default font that is fixed pitch.
    QTextDocument plain;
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

    viewer.loadFile(dir.path().string() + "\\kwhelp\\fd");
    EXPECT_EQ(viewer.text(), "FD moves\r\nforward\r\n");
    EXPECT_EQ(viewer.field("text")->text, "FD moves\r\nforward\r\n");
    viewer.loadFile(dir / "KWHELP/CIRCLE");
    EXPECT_EQ(viewer.text(), "A circle\r\ntwo");
    EXPECT_NE(viewer.rtf().find("\\b"), std::string::npos);
    viewer.loadFile(dir / "KWHELP/OLD"); // no UTF-8: Windows-1252
    EXPECT_EQ(viewer.text(), "caf\xc3\xa9");

    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/NONE"), Failure);
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP"), Failure); // a folder
    // A pipe would block the window, a file beyond 8 MiB hold it for seconds: neither is read.
    ASSERT_EQ(mkfifo((dir / "KWHELP/PIPE").c_str(), 0600), 0);
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/PIPE"), Failure);
    dir.write("KWHELP/HUGE", std::string((8u << 20) + 1, 'x'));
    EXPECT_THROW(viewer.loadFile(dir / "KWHELP/HUGE"), Failure);
    EXPECT_EQ(viewer.text(), "caf\xc3\xa9");
}

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// Topics whose layout alone held the window for seconds or minutes, and smaller ones of the same
// kinds just beyond the budget.
TEST(RichTextBox, TopicsThatTakeTooLongToLayOutAreRefusedAndKeepTheDocument) {
    std::string sizes = "{\\rtf1 ";
    for (int halfPoints = 2; halfPoints < 3202; ++halfPoints)
        sizes += "\\fs" + std::to_string(halfPoints) + " a";
    const std::string stackedMarks = "a" + repeated("\xcc\x81", 1100);
    struct Case {
        const char* what;
        std::string bytes;
    };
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
    for (const auto& entry : std::filesystem::directory_iterator(PLOVIX_KWHELP)) {
        std::ifstream in(entry.path(), std::ios::binary);
        topics +=
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) + "\\par\n";
    }
    const std::string picture =
        "{\\pict\\pngblip\\picw320\\pich240 " + repeated("89504e470d0a1a0a", 20000) + "}";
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
        viewer.setText("");
        EXPECT_NO_THROW(viewer.loadFile(dir / "KWHELP/LONG")) << bytes.substr(0, 60);
        EXPECT_FALSE(viewer.text().empty()) << bytes.substr(0, 60);
    }
    dir.write("KWHELP/LONG", cases[0]);
    viewer.loadFile(dir / "KWHELP/LONG");
    EXPECT_NE(viewer.text().find("Inputs:"), std::string::npos);
    EXPECT_EQ(viewer.text().find("89504e47"), std::string::npos);
    EXPECT_NE(viewer.rtf().find("\\b"), std::string::npos);
}

TEST(RtfReader, StopsAfterTheMostPieces) {
    QTextDocument document;
    EXPECT_TRUE(readRtf("{\\rtf1 a{\\b b}\\par c}", document, 4));
    EXPECT_FALSE(readRtf("{\\rtf1 a{\\b b}\\par c}", document, 3));
    EXPECT_EQ(textOf(document), QString("ab\n"));
}

} // namespace
} // namespace plovix
