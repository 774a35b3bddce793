// Text output and arithmetic: the quoted-text rule, the rewriting of a bracketed list, and where
// WRITE and WRITERGB put their text.
#include "commands/arithmetic_commands.h"
#include "commands/executor.h"
#include "commands/text_output.h"
#include "workbench_fixture.h"

namespace plovix::test {
namespace {

TEST(QuotedText, FirstCharacterAfterBlanksAndLastCharacterAreQuotes) {
    for (std::string_view input : {"\"HI\"", "\"\"", "\"", " \"HI\"", "  \"A\" \"B\""})
        EXPECT_TRUE(isQuotedText(input)) << input;
    for (std::string_view input : {"", " ", "3*4", "\"A\" B", "X\"", "X \"A\""})
        EXPECT_FALSE(isQuotedText(input)) << input;
}

TEST(QuotedText, TheTextIsCutFromTheInputAsItStands) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"\"HELLO WORLD\"", "HELLO WORLD"},
        {"\"\"", ""},
        {"\"", std::nullopt}, // too short to cut
        {" \"HI\"", "\"HI"},  // a blank before the quote stays, the quote goes with the end
    };
    for (const auto& [input, text] : cases)
        EXPECT_EQ(cutQuotedText(input), text) << input;
}

TEST(BracketedList, EveryBlankBecomesTheOperatorAndTheBlanksAfterItGo) {
    struct Case {
        std::string_view input;
        char op;
        std::optional<std::string> expression;
    };
    const Case cases[] = {
        {"1 2 3)", '+', "1+2+3"},     {"2 3 4)", '*', "2*3*4"}, {"1+2 3)", '*', "1+2*3"},
        {"1   2)", '+', "1+2"}, // a run of blanks is one operator
        {"1 2 )", '+', "1+2"},  // a blank before the bracket is dropped
        {" 1 2)", '+', "+1+2"}, // a leading blank (from a file line) is an operator too
        {"1 2 3", '+', std::nullopt}, {")", '+', ""},           {"", '+', std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bracketedListExpression(c.input, c.op), c.expression) << c.input;
}

class TextOutputTest : public WorkbenchTest {
protected:
    TextOutputTest() {
        canvas.canvas().setBackColor(kBack);
        canvas.canvas().setForeColor(kWhite);
        canvas.canvas().setFontSize(24);
    }
    void run(std::string line) { Executor(wb, line); }
    // The box around every pixel that is not the background, in pixels.
    QRect drawn() const {
        const QImage& image = canvas.canvas().image();
        QRect box;
        for (int y = 0; y < canvas.canvas().size().height(); ++y)
            for (int x = 0; x < canvas.canvas().size().width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0x800080) box |= QRect(x, y, 1, 1);
        return box;
    }
    static constexpr ColorValue kBack = rgbValue(128, 0, 128);
    static constexpr ColorValue kWhite = rgbValue(255, 255, 255);
};

TEST_F(TextOutputTest, WriteStartsAtTheTurtleEvenWithThePenUp) {
    state.PenState = kPenUp;
    state.TurtleX = 3000; // pixel 200
    state.TurtleY = 1500; // pixel 100
    run("WRITE \"HI\"");
    const QRect box = drawn();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GE(box.left(), 200);
    EXPECT_LT(box.left(), 210);
    EXPECT_GE(box.top(), 100);
    EXPECT_LT(box.bottom(), 140);
}

TEST_F(TextOutputTest, WriteRgbMeasuresFromTheCanvasCentreAndPutsThePenColourBack) {
    // The canvas is 9585 twips high, less than the window: the point is half of that up from
    // the centre of the canvas, not of the window.
    state.Resolution = 50;
    run("WRITERGB \"A,B,255 2 3 30\"");
    const QRect box = drawn();
    ASSERT_FALSE(box.isEmpty());
    const int x = (15360 / 2 + 2 * 50) / 15;                    // 518
    const int y = static_cast<int>((9585.0 / 2 - 3 * 50) / 15); // 309
    EXPECT_GE(box.left(), x);
    EXPECT_LT(box.left(), x + 10);
    EXPECT_GE(box.top(), y);
    EXPECT_LT(box.top(), y + 15);
    bool red = false;
    for (int py = box.top(); py <= box.bottom(); ++py)
        for (int px = box.left(); px <= box.right(); ++px)
            red = red || (canvas.canvas().image().pixel(px, py) & 0xFFFFFF) == 0xFF0000;
    EXPECT_TRUE(red);
    EXPECT_EQ(canvas.canvas().foreColor(), kWhite);
    EXPECT_EQ(canvas.canvas().font().size, 30.0f);
}

} // namespace
} // namespace plovix::test
