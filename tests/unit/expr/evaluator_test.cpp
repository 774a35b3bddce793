// The evaluator: the worked examples, the relational rules, rounding through padded forms,
// the rewrite of the caller's text, the failures, and the texts that have no value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "expr/evaluator.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/tokens.h"

namespace plovix {
namespace {

double evaluate(std::string text) {
    return ArithmeticEvaluator(text);
}

bool holds(std::string text) {
    return RelationEvaluator(text);
}

TEST(Evaluator, WorkedExamples) {
    const struct {
        const char* text;
        const char* value; // plain form of the result
    } cases[] = {
        {"2+3*4", "14"},
        {"8/2*4", "16"},
        {"7*3%2", "7"},
        {"10/4%3", "10"},
        {"12%5*2", "4"},
        {"7.9%2", "1"},
        {"-7.5%2", "0"},
        {"7%-2", "1"},
        {"3--2", "1"},
        {"3+-2", "1"},
        {"3-+2", "5"},
        {"2*+3", "3"},
        {"--5", "-5"},
        {"5*-3", "-15"},
        {"2--3*-2", "8"},
        {"5-(2-4)", "3"},
        {"4-(-1)", "3"},
        {"2*(3+4)", "14"},
        {"((1+2)*3)", "9"},
        {"2(3)", "23"},
        {"(3))", "3"},
        {"1/3*3", ".999999999999999"},
        {"10/3+10/3", "6.66666666666666"},
        {"1 0", "10"},
        {"", "0"},
        {"5*", "0"},
        {"/5", "0"},
        {" *5", "0"},
        {"%5", "0"},
        {"3 + 4", "7"},
        {"1E3+1", "1001"},
        {"3+4\r+5", "7"}, // a carriage return ends the token list
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainForm(evaluate(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_EQ(evaluate("1/3*3"), 0.999999999999999);
}

TEST(Evaluator, OnlyReductionsAndBracketsPassThroughPaddedForms) {
    EXPECT_TRUE(holds("0.1*3=0.3"));
    EXPECT_TRUE(holds("(0.1+0.2)=0.3"));
    EXPECT_FALSE(holds("0.1+0.2=0.3"));
    EXPECT_NE(evaluate("1/3*3"), 1);
}

TEST(Evaluator, RewritesTheCallersTextWithoutBrackets) {
    std::string text = "2*(3+4)";
    EXPECT_EQ(ArithmeticEvaluator(text), 14);
    EXPECT_EQ(text, "2*7");

    std::string nested = "( 1 + (2) ) * 3";
    BracketRemover(nested);
    EXPECT_EQ(nested, "3* 3");

    const std::string unchanged = "2*3";
    Evaluator(unchanged);
    EXPECT_EQ(unchanged, "2*3");
    EXPECT_EQ(Brackets("((a)(b"), 3);
}

TEST(Evaluator, RelationalRules) {
    const struct {
        const char* text;
        bool result;
    } cases[] = {
        {"2+2=4", true}, {"3!4", true},    {"3!=3", false},     {"3<>5", false}, {"0=<7", true},
        {"3=<3", false}, {"3!!5", true},   {"2==2", false},     {"<5", true},    {"3<=3", true},
        {"4>=5", false}, {"3>2", true},    {"2<1", false},      {"5", true},     {"0", false},
        {"", false},     {"0\r<2", false}, {"(1+1)*2>3", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holds(c.text), c.result) << '"' << c.text << '"';

    std::string arithmetic = "(2)";
    EXPECT_TRUE(RelationEvaluator(arithmetic));
    EXPECT_EQ(arithmetic, "2");
    std::string relation = "(2)>1";
    EXPECT_TRUE(RelationEvaluator(relation));
    EXPECT_EQ(relation, "(2)>1");
}

TEST(Evaluator, Failures) {
    for (const char* text : {"1/0", "5%0", "5%0.5", "2/(1-1)", "1E308*10", "1E308+1E308", "2147483648%2",
                             "(1+2", ")(", "(((3))", "((3)", "3)+(4"})
        EXPECT_THROW(evaluate(text), Failure) << '"' << text << '"';
}

TEST(Evaluator, AtMost99Tokens) {
    std::string sum = "1";
    for (int i = 0; i < 49; ++i)
        sum += "+1";
    EXPECT_EQ(evaluate(sum), 50); // 99 tokens
    EXPECT_THROW(evaluate(sum + "+"), Failure);
    EXPECT_THROW(evaluate(sum + "+1"), Failure);
}

// Unbalanced texts whose pass finds no ")" (or no "(" before it) fail, instead of cutting the
// text at a position left over from the pass before.
TEST(Evaluator, UnbalancedBracketsNeverDropCharacters) {
    EXPECT_THROW(evaluate("(1+2)+(345"), Failure);
    EXPECT_THROW(evaluate("(1)+2)+(3"), Failure);
    EXPECT_THROW(evaluate("(3)(4"), Failure);
}

// An operator alone in slot 1 is never reduced; such a text ends with the value 0.
TEST(Evaluator, LoneOperatorInSlotOneGivesZero) {
    for (const char* text : {"%%5", " %5", "-*5", "+/5", "+/5%3", "-*5+7", "+%2*3"})
        EXPECT_EQ(evaluate(text), 0) << '"' << text << '"';
    EXPECT_EQ(evaluate("%%%5"), 0); // reduced with a left operand of 0
    EXPECT_EQ(evaluate("-*/5+2"), 2);
}

// Evaluator takes a shortcut for plain sums; on every text it must give what the token list gives,
// a failure included. Every text of up to four characters over an alphabet that reaches each rule
// of the cutting and the reducing, and longer texts of signs, digits, points and blanks.
TEST(Evaluator, ShortcutAgreesWithTheTokenList) {
    const auto outcome = [](double (*evaluate)(const std::string&), const std::string& text) {
        std::string shown;
        try {
            const double value = evaluate(text);
            shown = std::signbit(value) ? "-" : "+";
            shown += paddedForm(std::fabs(value));
        } catch (const Failure&) {
            shown = "fails";
        }
        return shown;
    };
    std::size_t compared = 0;
    const auto compareAll = [&](std::string_view alphabet, std::size_t longest) {
        std::vector<std::string> texts{""};
        for (std::size_t length = 1; length <= longest; ++length) {
            std::vector<std::string> longer;
            for (const std::string& text : texts)
                if (text.size() == length - 1)
                    for (char c : alphabet)
                        longer.push_back(text + c);
            texts.insert(texts.end(), longer.begin(), longer.end());
        }
        for (const std::string& text : texts)
            ASSERT_EQ(outcome(Evaluator, text), outcome(tokenEvaluator, text)) << '"' << text << '"';
        compared += texts.size();
    };
    compareAll("15.-+ *%/\rEX", 4);
    compareAll("2-+ .", 7);
    EXPECT_GT(compared, 30000u);

    std::string sum = "1E308"; // a sum beyond double precision fails either way
    for (int i = 0; i < 39; ++i)
        sum += "+1E308";
    EXPECT_EQ(outcome(Evaluator, sum), "fails");
}

// A bracket value in exponent form goes back into the text as its digits, so the cutting does
// not split it at the exponent's sign.
TEST(Evaluator, BracketValuesInExponentFormKeepTheirMeaning) {
    std::string small = "(0.1/100/100)*2";
    EXPECT_EQ(ArithmeticEvaluator(small), 2e-5);
    EXPECT_EQ(small, ".00001*2");
    EXPECT_EQ(evaluate("2*(0-0.00001)"), -2e-5);
    EXPECT_EQ(evaluate("(100000000*10000000)+1"), 1e15 + 1);
    EXPECT_EQ(evaluate("(1E20)/1E19"), 10);
}

TEST(Tokens, CuttingAndGapRemoval) {
    const struct {
        const char* text;
        std::vector<std::string> slots;
    } cases[] = {
        {"3--2", {"3", "-", "-", "2"}},   {"-5", {"-5"}}, {"-*5", {"*", "5"}}, {"3 + 4", {"3 ", "+", " 4"}},
        {"2*\r5", {"2", "*", "\r", "5"}},
    };
    for (const auto& c : cases) {
        TokenList Ar;
        cutTokens(c.text, Ar);
        for (int i = 1; i <= static_cast<int>(c.slots.size()); ++i)
            EXPECT_EQ(Ar[i], c.slots[static_cast<std::size_t>(i - 1)]) << c.text << " slot " << i;
        EXPECT_EQ(Ar[static_cast<int>(c.slots.size()) + 1], "") << c.text;
    }

    TokenList Ar;
    for (int i = 1; const char* slot : {"1", " ", " ", "+", "2"})
        Ar[i++] = slot;
    EXPECT_TRUE(SpaceRemover(Ar)); // the second gap moves into the walked slot and waits
    EXPECT_EQ(Ar[2], " ");
    EXPECT_EQ(Ar[4], "2");
    EXPECT_EQ(Ar[5], "");
    EXPECT_TRUE(SpaceRemover(Ar));
    EXPECT_EQ(Ar[2], "+");
    EXPECT_FALSE(SpaceRemover(Ar));
    EXPECT_EQ(OperatorCounter(Ar, "+"), 1);
}

} // namespace
} // namespace plovix
