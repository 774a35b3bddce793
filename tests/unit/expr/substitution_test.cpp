// Substitution of XCOR/YCOR, procedure inputs and globals, and the input chain built from them.
#include <gtest/gtest.h>

#include <string>

#include "expr/failure.h"
#include "expr/substitution.h"
#include "runtime_fixture.h"

namespace plovix {
namespace {

class Substitution : public test::RuntimeTest {
protected:
    double chain(std::string text) { return inputChain(rt, text); }
    // Each step leaves its result in the text it is given.
    std::string position(std::string text) {
        ReplaceXcorAndYcor(rt, text);
        return text;
    }
    std::string inputs(std::string text) {
        VarValReplacer(rt, text);
        return text;
    }
    std::string globals(std::string text) {
        GlobalVariableReplacer(rt, text);
        return text;
    }
};

TEST_F(Substitution, XcorAndYcorAreTheUserPosition) {
    EXPECT_EQ(position("XCOR+10"), " 0+10 ");
    EXPECT_EQ(chain("XCOR+10"), 10);

    host.x += 75;
    EXPECT_EQ(chain("XCOR"), 1.5);
    host.x = 7680 + 62.5;
    EXPECT_EQ(chain("xcor"), 1.2); // 1.25 to one decimal, halves to even
    host.y -= 100;
    EXPECT_EQ(chain("YCOR*10"), 20);

    EXPECT_EQ(position("AXCOR+XCOR"), " AXCOR+XCOR ");
    EXPECT_EQ(globals(" AXCOR+XCOR "), "+");
    EXPECT_EQ(position("  FD 10  "), " FD 10 "); // no XCOR or YCOR: only padded
    EXPECT_EQ(position("XCOR*XCOR+YCOR"), " 1.2* 1.2+ 2 ");
    EXPECT_EQ(position(""), "");
}

TEST_F(Substitution, HalfTheWindowIsTakenInSinglePrecision) {
    host.width = 16777217; // 2^24 + 1 halves to 8388608 in single precision
    host.x = 8388608.5;
    host.res = 1;
    EXPECT_EQ(position("XCOR"), " .5 ");
}

TEST_F(Substitution, FarPositionsEnterAsDigits) {
    host.x += 50 * 1e15;
    EXPECT_EQ(position("XCOR+1"), " 1000000000000000+1 ");
    EXPECT_EQ(chain("XCOR+1"), 1e15 + 1);
    host.y += 50 * 1e15;
    EXPECT_EQ(chain("YCOR"), -1e15);
}

TEST_F(Substitution, ResolutionZeroFailsEveryChain) {
    host.res = 0;
    std::string text = "10";
    EXPECT_THROW(ReplaceXcorAndYcor(rt, text), Failure);
    EXPECT_THROW(chain("10"), Failure);
}

TEST_F(Substitution, InputsOfTheRunningProcedure) {
    rt.ControlString = ".#TEMP$1-2.SQUARE-4";
    store({":N=99", "SQUARE.:SIZE=10+5", "SQUARE.:N=5", "square.:A=7", "SQUAREX.:B=1", "SQUARE.BAD"});

    EXPECT_EQ(inputs("  :SIZE*2 "), "10+5*2"); // spliced in as text, the result trimmed
    EXPECT_EQ(chain(":SIZE*2"), 20);
    EXPECT_EQ(chain(":size"), 15);
    // Only the first occurrence gets the input; the second falls to the global pass.
    EXPECT_EQ(chain(":N+:N"), 5 + 99);
    // Entries belong to a procedure by exact name; others are globals or nothing.
    EXPECT_EQ(chain(":A+:B"), 0);

    rt.ControlString = ".";
    EXPECT_EQ(chain(":N"), 99);
    EXPECT_EQ(inputs(" :SIZE "), ":SIZE");
}

TEST_F(Substitution, OutermostBindingFirstAndAtMostTwentyEntries) {
    rt.ControlString = ".#TEMP$1-2.R-3.R-3.R-2";
    store({"R.:N=1", "R.:N=2", "R.:N=3"});
    EXPECT_EQ(inputs(":N*100+:N*10+:N"), "1*100+2*10+3");

    std::string sum = ":N";
    for (int i = 1; i <= 21; ++i) {
        rt.VariableArray[i] = "R.:N=1";
        if (i > 1) sum += "+:N";
    }
    EXPECT_EQ(chain(sum), 20);
}

TEST_F(Substitution, GlobalsRoundedOrRemoved) {
    store({":A=5", ":Z=0", ":M=-5", ":T=.333333333333333", ":X1=5", ":H=.125"});
    const struct {
        const char* text;
        const char* substituted;
    } cases[] = {
        {":A+:B", "5+"},    {"10+:Q", "10+"},
        {"10-:Z", "10-"},   {":Z", ""},
        {"10-:M", "10--5"}, {":T*3", ".33*3"},
        {":H", ".12"},      {":X1", "1"},              // the name ends at the digit
        {":a*2", "5*2"},    {"  :A  +  :A ", "5+  5"}, // the text after a name is trimmed
        {"(:A)", "(5)"},    {"7", "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(globals(c.text), c.substituted) << c.text;
    EXPECT_EQ(chain("10-:M"), 5);
    EXPECT_EQ(chain(":A+:B"), 5);
    EXPECT_EQ(chain("(:A+1)*2"), 12);
}

TEST_F(Substitution, ScansEndAtTheFirstEmptyEntryOrSlot500) {
    store({" ", ":A=1", "", ":B=2"});
    EXPECT_EQ(chain(":A+:B"), 1);

    rt.VariableArray.fill(" ");
    EXPECT_EQ(chain("10"), 10);
    rt.VariableArray[500] = ":X=3";
    EXPECT_EQ(chain(":X"), 3);
}

TEST_F(Substitution, LargeGlobalsEnterAsDigits) {
    store({":X=1E+15", "E=1.5E+300", ":Y=1.23456789012346E+15"});
    EXPECT_EQ(globals(":X*2"), "1000000000000000*2");
    EXPECT_EQ(chain(":X*2"), 2e15); // no E for the variable E to grow on
    EXPECT_EQ(chain(":Y"), 1.23456789012346e15);
    EXPECT_EQ(chain("E/3"), 5e299);
}

TEST_F(Substitution, ChainLeavesTheBracketFreeTextBehind) {
    store({":A=5"});
    std::string text = "(:A+XCOR)*2";
    EXPECT_EQ(inputChain(rt, text), 10);
    EXPECT_EQ(text, "5*2");
}

TEST(NameCharacters, FinderAndPresence) {
    const struct {
        const char* text;
        const char* name;
        const char* trimmedText;
    } cases[] = {
        {"  10+:SIZE*2 ", ":SIZE", "10+:SIZE*2"},
        {":X1", ":X", ":X1"},
        {"12.5", "", "12.5"},
        {"[#]", "#", "[#]"},
        {"a\\b c", "a\\b", "a\\b c"},
        {"\"X", "\"X", "\"X"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(VariableFinder(text), c.name) << c.text;
        EXPECT_EQ(text, c.trimmedText);
    }
    // The name is where it stands in the trimmed text, so that a caller can splice a value there.
    std::string text = "  10+:SIZE*2 ";
    const std::string_view name = VariableFinder(text);
    EXPECT_EQ(name.data() - text.data(), 3);
    EXPECT_TRUE(VariablePresent("1 2"));
    EXPECT_TRUE(VariablePresent("1+:A"));
    EXPECT_FALSE(VariablePresent("(1+2)*[3]<=4!"));
    EXPECT_FALSE(VariablePresent(""));
}

} // namespace
} // namespace plovix
