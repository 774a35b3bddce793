// REPEAT rewriting: the expansion, nesting from the outside in, the names, and clean failures.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "program/repeat_rewriting.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

// Checks how RemoveAllRepeats rewrites each stored line that begins with REPEAT into a counted
// loop of MAKE, LABEL, IF, GOTO and ENDIF lines. Each loop rewritten takes a counter with one more
// # and a label with one more $ than the one before. Each test fills the store with setProgram,
// runs the rewrite, and compares program() and the two host labels that show the latest names with
// their count. A line that cannot be rewritten raises Failure and must leave the store as it was.
class RepeatTest : public ProgramTest {};

// The counter # is set to 1 before the body, raised after it and compared with the count, so the
// body runs before the first test and GOTO $ jumps back while # <= 4.
TEST_F(RepeatTest, ExpansionReplacesTheLineInPlace) {
    setProgram({"TO SQ", "REPEAT 4[FD 10 RT 90]", "END"});
    RemoveAllRepeats(ip);
    EXPECT_EQ(program(), (Lines{"TO SQ", "MAKE # 1", "LABEL $", "FD 10", "RT 90", "MAKE # #+1", "IF #<=4",
                                "GOTO $", "ENDIF", "END"}));
    EXPECT_EQ(host.label17, "#- 1");
    EXPECT_EQ(host.label18, "$- 1");
}

// Names follow the order of rewriting: the first line's outer loop takes # and $, its inner loop
// ## and $$, and the third line's loop ###; a count that is an expression is copied into the IF as
// written, here ":N + 1".
TEST_F(RepeatTest, NestedLoopsFromTheOutsideIn) {
    setProgram({"REPEAT 2[REPEAT 3[FD 10] RT 90]", "HT", "REPEAT :N + 1[PU]"});
    RemoveAllRepeats(ip);
    EXPECT_EQ(program(), (Lines{"MAKE # 1",     "LABEL $",   "MAKE ## 1", "LABEL $$",       "FD 10",
                                "MAKE ## ##+1", "IF ##<=3",  "GOTO $$",   "ENDIF",          "RT 90",
                                "MAKE # #+1",   "IF #<=2",   "GOTO $",    "ENDIF",          "HT",
                                "MAKE ### 1",   "LABEL $$$", "PU",        "MAKE ### ###+1", "IF ###<=:N + 1",
                                "GOTO $$$",     "ENDIF"}));
    EXPECT_EQ(host.label17, "#- 3");
    EXPECT_EQ(host.label18, "$- 3");
}

// A REPEAT later in the line, after a leading blank, or with no count before its bracket is left
// alone, and no counter name is handed out.
TEST_F(RepeatTest, OnlyALineThatBeginsWithRepeatIsRewritten) {
    const Lines lines = {"PRINT XX#REPEAT 1", "FD 10 :X#REPEAT 5", " REPEAT 2[FD 1]", "REPEAT[FD 1]"};
    setProgram({lines[0], lines[1], lines[2], lines[3]});
    RemoveAllRepeats(ip);
    EXPECT_EQ(program(), lines);
    EXPECT_EQ(ip.RepeatCounterName, "");
}

// The inner list lacks its closing bracket, so the box is shown once for each loop, and the inner
// REPEAT falls out of the outer body, leaving only the outer loop's frame.
TEST_F(RepeatTest, FaultyListShowsItsMessageTwice) {
    setProgram({"REPEAT 2[REPEAT 3[FD 10 RT 5]"});
    RemoveAllRepeats(ip);
    EXPECT_EQ(prompts(), (Lines{"] Absent", "] Absent"}));
    EXPECT_EQ(program(), (Lines{"MAKE # 1", "LABEL $", "MAKE # #+1", "IF #<=2", "GOTO $", "ENDIF"}));
}

// After each throw the three lines must stand unchanged, although a counter name may already have
// been taken, hence at most one more name.
TEST_F(RepeatTest, LinesThatCannotBeRewrittenStayAsTheyWere) {
    std::string ninetyFour;
    for (int n = 0; n < 94; ++n)
        ninetyFour += "HT ";
    const std::vector<std::string> faulty = {
        "REPEAT 40000[FD 1]",           // count beyond 16 bits
        "REPEAT 2[" + ninetyFour + "]", // the expansion would fill all 100 slots
        "REPEAT 2[FD 1]]",              // the list cannot be cut
    };
    for (const std::string& line : faulty) {
        setProgram({"TO P", line, "END"});
        const auto names = ip.RepeatCounterName.size();
        EXPECT_THROW(RemoveAllRepeats(ip), Failure) << line;
        EXPECT_EQ(program(), (Lines{"TO P", line, "END"}));
        EXPECT_LE(ip.RepeatCounterName.size(), names + 1);
    }

    // 93 commands plus the six loop lines give 99 lines, one short of the 100 slots that 94
    // commands fill.
    std::string ninetyThree;
    for (int n = 0; n < 93; ++n)
        ninetyThree += "HT ";
    setProgram({"REPEAT 2[" + ninetyThree + "]"});
    RemoveAllRepeats(ip);
    EXPECT_EQ(program().size(), 99u);
}

TEST_F(RepeatTest, RewritingThatWouldOverflowFailsBeforeWriting) {
    // Puts a REPEAT 2[FD 1] line at repeatAt among HT lines, up to line length.
    const auto fill = [&](int repeatAt, int length) {
        MakeEmptyFileDataArray(ip);
        for (int i = 1; i <= length; ++i)
            ip.FileDataArray[i] = i == repeatAt ? "REPEAT 2[FD 1]" : "HT";
    };
    fill(1000, 1996); // 1995 lines and an expansion of 7 do not fit into 2000
    EXPECT_THROW(RemoveAllRepeats(ip), Failure);
    EXPECT_EQ(ip.FileDataArray[1000], "REPEAT 2[FD 1]");
    EXPECT_EQ(programLength(ip), 1996);

    fill(1, 1002); // more than 1000 lines after the REPEAT line
    EXPECT_THROW(RemoveAllRepeats(ip), Failure);
    EXPECT_EQ(ip.FileDataArray[1], "REPEAT 2[FD 1]");

    // With exactly 1000 lines after it the rewrite goes through: 1001 lines less the REPEAT line
    // plus its 7 replacement lines give 1007, with nothing beyond.
    fill(1, 1001);
    RemoveAllRepeats(ip);
    EXPECT_EQ(programLength(ip), 1007);
    EXPECT_EQ(ip.FileDataArray[1008], "");
}

} // namespace
} // namespace plovix::test
