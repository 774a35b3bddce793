// The RTF reader's and writer's background behind text: \highlightN against the colour table.
#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

#include "ui/toolkit/rich_text.h"

namespace plovix {
namespace {

// The background brush of the first character of a word, or an invalid colour for none.
QColor backgroundOf(const QTextDocument& document, const QString& word) {
    // The cursor goes one past the word's start because QTextCursor::charFormat gives the format
    // of the character before the cursor, here the word's first character.
    const int at = static_cast<int>(document.toPlainText().indexOf(word));
    EXPECT_GE(at, 0) << word.toStdString();
    // QTextCursor takes a non-const document, but the cursor is only read here.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(at + 1);
    const QBrush brush = cursor.charFormat().background();
    // A background left unset shows as Qt::NoBrush, which maps to an invalid colour.
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

TEST(RtfHighlight, TakesItsColourFromTheTableUntilTheGroupOrPlainEndsIt) {
    // Entry 1 is yellow, entry 2 black, and entries 0 and 3 are empty. The closing brace after
    // Boxed ends its highlight, and so do \highlight0 and \plain. \highlight3 names an empty entry
    // and \highlight9 names no entry, so both leave no background.
    const std::string rtf = R"({\rtf1{\colortbl ;\red255\green255\blue0;\red0\green0\blue0;;})"
                            R"({\cf1\highlight2 Boxed} after \highlight2 On\highlight0  off )"
                            R"(\highlight2 Again\plain  plain \highlight3 empty \highlight9 missing})";
    QTextDocument document;
    readRtf(rtf, document);
    EXPECT_EQ(backgroundOf(document, "Boxed"), QColor(0, 0, 0));
    EXPECT_EQ(backgroundOf(document, "after"), QColor());
    EXPECT_EQ(backgroundOf(document, "On"), QColor(0, 0, 0));
    EXPECT_EQ(backgroundOf(document, "off"), QColor());
    EXPECT_EQ(backgroundOf(document, "Again"), QColor(0, 0, 0));
    EXPECT_EQ(backgroundOf(document, "plain"), QColor());
    EXPECT_EQ(backgroundOf(document, "empty"), QColor());
    EXPECT_EQ(backgroundOf(document, "missing"), QColor());
}

// A highlight must survive a write and a fresh read as the same table colour.
TEST(RtfHighlight, WhatTheWriterWritesReadsBackTheSame) {
    const std::string rtf = R"({\rtf1{\colortbl ;\red255\green255\blue0;\red0\green0\blue0;})"
                            R"(plain {\cf1\highlight2 yellow on black} {\highlight1 on yellow}})";
    QTextDocument first;
    readRtf(rtf, first);
    QTextDocument second;
    readRtf(writeRtf(first), second);
    ASSERT_EQ(second.toPlainText(), first.toPlainText());
    EXPECT_EQ(backgroundOf(second, "plain"), QColor());
    // This is the \highlight2 run, black behind yellow text; the next check is the \highlight1 run
    // on yellow.
    EXPECT_EQ(backgroundOf(second, "yellow on"), QColor(0, 0, 0));
    EXPECT_EQ(backgroundOf(second, "on yellow"), QColor(255, 255, 0));
}

} // namespace
} // namespace plovix
