// Text on the canvas: every pixel it paints stays under a new picture, and what shows of a line
// does not depend on how far it runs beyond the canvas.
#include <gtest/gtest.h>

#include <QPainter>
#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "ui/toolkit/canvas.h"
#include "ui/toolkit/paths.h"

namespace plovix {
namespace {

constexpr ColorValue kBack = rgbValue(0x5A, 0x96, 0xF0);
constexpr ColorValue kPen = rgbValue(0x0F, 0x33, 0xCC);
constexpr QRgb kPictureColor = 0x00C800;
const QSize kSize(400, 300);

std::string repeated(const std::string& piece, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += piece;
    return result;
}

// A canvas of kSize in kBack, writing in kPen with the font that WRITE uses.
struct TextCanvas {
    TextCanvas() {
        canvas.resize(kSize);
        canvas.setBackColor(kBack);
        canvas.setForeColor(kPen);
        canvas.setFontName("Arial");
    }
    // Prints `text` at pixel (x, y) in `points`, and returns the image it leaves.
    QImage print(const std::string& text, float points, int x, int y) {
        canvas.setFontSize(points);
        canvas.setCurrentX(pixelsToTwips(x));
        canvas.setCurrentY(pixelsToTwips(y));
        canvas.print(text);
        return canvas.image().copy(QRect(QPoint(0, 0), kSize));
    }
    Canvas canvas;
};

std::int64_t rgbOf(ColorValue value) {
    return static_cast<std::int64_t>(toQColor(value).rgb() & 0xFFFFFF);
}

// The pixels of `image` that are not the background colour.
std::vector<QPoint> inked(const QImage& image) {
    std::vector<QPoint> result;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != rgbOf(kBack)) result.emplace_back(x, y);
    return result;
}

// The same line painted straight onto an image of the canvas's size, with nothing cut or clipped:
// what the canvas must show of it.
QImage paintedWhole(const QString& text, float points, int x, int y) {
    QImage image(kSize, QImage::Format_RGB32);
    image.fill(toQColor(kBack));
    const QFont font = makeFont("Arial", points, false);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(toQColor(kPen));
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
    return image;
}

// A new picture covers the canvas wherever nothing was drawn: every pixel the text changed must
// still show it.
void expectKeptUnderANewPicture(Canvas& canvas, const std::vector<QPoint>& changed) {
    QImage picture(kSize, QImage::Format_RGB32);
    picture.fill(kPictureColor);
    canvas.setPicture(Picture(picture));
    int lost = 0;
    for (const QPoint& p : changed)
        if (canvas.pixel(p.x(), p.y()) != rgbOf(kPen)) ++lost;
    EXPECT_EQ(lost, 0) << "of " << changed.size() << " pixels of the text";
}

// Marks stacked above or below a letter, letters that reach left of their start, glyphs from a
// fallback font, and text after a character that ends Qt's measure all reach beyond the line's box.
TEST(CanvasText, EveryPixelTheTextPaintsStaysUnderANewPicture) {
    const QString acute(QChar(0x301));
    const struct {
        QString text;
        float points;
    } cases[] = {
        {QStringLiteral("A") + acute.repeated(4), 100},
        {QStringLiteral("g") + QString(QChar(0x323)).repeated(3) + QString(QChar(0x316)).repeated(3), 60},
        {QString::fromUtf8("Ƒƒʃ"), 100},
        {QString::fromUtf8("⎲⎳") + QChar(0x488), 100},
        {QStringLiteral("A") + QChar(0x9C) + QStringLiteral("WWWW"), 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TextCanvas t;
        const QImage shown = t.print(c.text.toStdString(), c.points, 60, 120);
        EXPECT_TRUE(shown == paintedWhole(c.text, c.points, 60, 120));
        expectKeptUnderANewPicture(t.canvas, inked(shown));
    }
}

// Past 2^25 pixels of width Qt's fixed-point measure of a line overflows; the part that shows
// must be the same however many letters follow beyond the edge, and all of it marked.
TEST(CanvasText, WhatShowsOfALongLineIsTheSameHoweverFarItRuns) {
    TextCanvas reference;
    const QImage expected = reference.print("WWW", 2160, -150, -700);
    ASSERT_FALSE(inked(expected).empty());
    for (const int letters : {12000, 12400, 30000, 60000}) {
        SCOPED_TRACE(letters);
        TextCanvas t;
        const QImage shown = t.print(std::string(static_cast<std::size_t>(letters), 'W'), 2160, -150, -700);
        EXPECT_TRUE(shown == expected);
        expectKeptUnderANewPicture(t.canvas, inked(shown));
    }
}

// A line that starts far to the left shows the letters that reach the canvas where the whole
// line puts them. A line of whole periods of a pattern starting k periods further left shows
// what the line without those k periods shows. The patterns hold kerning and a ligature; a tab,
// whose stops count from the line's start; and a Devanagari letter, whose script the blanks after
// it keep however many they are, with a mark that its shaping sets on a dotted circle.
TEST(CanvasText, ALineFromFarLeftShowsItsLettersWhereTheWholeLinePutsThem) {
    const std::string patterns[] = {"WAVE fi ", "Ta\tVA ", "W\u0915" + std::string(40, ' ') + "\u0488 "};
    for (const std::string& period : patterns) {
        SCOPED_TRACE(period);
        const QFont font = makeFont("Arial", 2160, false);
        const QFontMetricsF metrics(font);
        const QString one = QString::fromStdString(period);
        // The width of one period within the line, and a number of periods that is a whole
        // number of pixels wide and more than 2^25 pixels.
        const double width =
            metrics.horizontalAdvance(one.repeated(3)) - metrics.horizontalAdvance(one.repeated(2));
        ASSERT_GT(width, 0);
        const int k = 64 * static_cast<int>(std::ceil(33554432.0 / (64 * width)));
        const auto shift = static_cast<int>(k * width);
        ASSERT_EQ(shift, k * width);
        // The far start a multiple of 64 pixels, which its single-precision twips hold exactly.
        const int start = -(shift + 300 + 63) / 64 * 64;
        TextCanvas reference, far;
        const QImage expected = reference.print(repeated(period, 3), 2160, start + shift, -700);
        ASSERT_FALSE(inked(expected).empty());
        const QImage shown = far.print(repeated(period, k + 3), 2160, start, -700);
        EXPECT_TRUE(shown == expected);
    }
}

// Qt lays out a line that holds right-to-left letters over its whole length, so its visible
// part is whatever the whole line puts there.
TEST(CanvasText, RightToLeftLettersShowWhereTheWholeLinePutsThem) {
    const QString hebrew = QString::fromUtf8("שלום עולם ").repeated(40) + QStringLiteral("END");
    TextCanvas t;
    const QImage shown = t.print(hebrew.toStdString(), 12, 5, 100);
    EXPECT_TRUE(shown == paintedWhole(hebrew, 12, 5, 100));
    expectKeptUnderANewPicture(t.canvas, inked(shown));
}

// The current position moves to the start of the next line, whatever the text.
TEST(CanvasText, PrintMovesToTheStartOfTheNextLine) {
    for (const std::string& text : {std::string("HI"), std::string(60000, 'W'), std::string()}) {
        TextCanvas t;
        t.print(text, 12, 30, 40);
        EXPECT_EQ(t.canvas.currentX(), 0.0f);
        EXPECT_EQ(t.canvas.currentY(),
                  pixelsToTwips(40 + QFontMetrics(makeFont("Arial", 12, false)).height()));
    }
}

} // namespace
} // namespace plovix
