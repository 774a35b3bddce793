// The runner: control-string operations, the path of a run, calls, recursion, labels, IF/ELSE,
// and the ways a run ends.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "expr/substitution.h"
#include "program/control_string.h"
#include "program/runner.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

// Tests the operations on the control string first, then the runner. The control string records
// the chain of active procedures as segments, each a ".", a name, a "-" and a line number.
// RunnerTest hooks the host's poll, made between lines, to record the control string at every
// step, so a test can trace how calls, jumps and returns move it. Runs start either with Run1 on a
// stored procedure or through type, which wraps the line as a #TEMP procedure. The tests then
// check the executed lines, the boxes shown, the variable store and the control string left
// behind.
TEST(ControlString, SegmentOperations) {
    EXPECT_EQ(FirstPartExtractor(".#TEMP$1- 3.SQUARE- 12"), ".#TEMP$1- 3.SQUARE-");
    EXPECT_EQ(FirstPartExtractor("."), "");
    EXPECT_EQ(EndValExtractor(".#TEMP$1- 3.SQUARE- 12"), 12);
    EXPECT_EQ(EndValExtractor(".P-7"), 7);
    EXPECT_EQ(CurrentProcedureRemover(".#TEMP$1- 3.SQUARE- 12"), ".#TEMP$1- 3");
    EXPECT_EQ(CurrentProcedureRemover(".#TEMP$1- 3"), ".");
    EXPECT_EQ(CurrentProcedureRemover("#TEMP$1- 3.SQUARE- 12"), "."); // one "." only
    EXPECT_EQ(GetProcNameFromProcedureCall("SQUARE 50 "), "SQUARE");
    EXPECT_EQ(activeProcedures(".#TEMP$1- 3.SQUARE- 12"), (Lines{"#TEMP$1", "SQUARE"}));
    EXPECT_EQ(currentProcedure(".#TEMP$1- 3.SQUARE- 12"), "SQUARE");
    EXPECT_EQ(currentProcedure(".#TEMP$1- 3.SQUARE"), std::nullopt); // a call not yet numbered
    EXPECT_EQ(currentProcedure("."), std::nullopt);
}

// The last segment is compared with the one before it as plain text and dropped only when both are
// equal, so a blank after the "-" makes two segments differ.
TEST(ControlString, RecursionCheckerDropsARepeatedLastSegment) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {".#TEMP$1- 3.SPIRAL- 12.SPIRAL- 12", ".#TEMP$1- 3.SPIRAL- 12"},
        {".#TEMP$1- 3.SPIRAL- 12.SPIRAL-12", ".#TEMP$1- 3.SPIRAL- 12.SPIRAL-12"}, // differ as texts
        {".#TEMP$1- 3", ".#TEMP$1- 3"},
        {".", "."},
        {"#TEMP$1- 3.", "."}, // one ".": its last segment "." repeats what remains without it
    };
    // before is taken by value on purpose, so RecursionChecker can edit each copy in place.
    for (auto [before, after] : cases) {
        RecursionChecker(before);
        EXPECT_EQ(before, after);
    }
}

class RunnerTest : public ProgramTest {
protected:
    Lines trace; // the control string between lines

    // Each poll appends one entry, so the trace holds one control string per step of the run, in
    // order.
    void SetUp() override {
        host.onPoll = [this] { trace.push_back(ip.ControlString); };
    }
};

// With 6 stored lines, the typed line's #TEMP$1 takes TO at 7, the call at 8 and END at 9;
// SQUARE's segment counts from 2 to its END at 6, and on return the caller moves on to 9.
TEST_F(RunnerTest, ControlStringFollowsCallAndReturn) {
    setProgram({"TO SQUARE :SIZE", "FD :SIZE", "RT 90", "FD :SIZE", "RT 90", "END"});
    type("SQUARE 50");
    EXPECT_EQ(trace,
              (Lines{".#TEMP$1-8", ".#TEMP$1- 8.SQUARE- 2", ".#TEMP$1- 8.SQUARE- 3", ".#TEMP$1- 8.SQUARE- 4",
                     ".#TEMP$1- 8.SQUARE- 5", ".#TEMP$1- 8.SQUARE- 6", ".#TEMP$1-9"}));
    EXPECT_EQ(host.executed, (Lines{"FD :SIZE", "RT 90", "FD :SIZE", "RT 90"}));
    EXPECT_EQ(ip.ControlString, ".");
    EXPECT_EQ(host.label19, ".");
    // At END the input entry is blanked, not removed, so one blank entry remains in the store and
    // in list2.
    EXPECT_EQ(variables(), Lines{" "}); // the input was dropped at END
    EXPECT_EQ(host.list2, Lines{" "});
}

// Body lines run from 2 to 13 with END at 14: the GOTO at 4 skips HT at 5 to reach the label at 6,
// the true IF at 9 lets FD 1 run, and the ELSE at 11 leads straight to 14; the trace shows which
// steps write "- n" and which write "-n".
TEST_F(RunnerTest, EachKindWritesItsNumberPaddedOrPlain) {
    runProcedure({"MAKE \"X 1", "IF :X>0", "GOTO L", "HT", "LABEL L", "ENDIF", "3+4", "IF 1>0", "FD 1",
                  "ELSE", "FD 2", "ENDIF"});
    EXPECT_EQ(trace, (Lines{".P-2", ".P- 3", ".P- 4", ".P-6", ".P-7", ".P- 8", ".P- 9", ".P- 10", ".P- 11",
                            ".P- 14"}));
    EXPECT_EQ(host.executed, (Lines{"AEXP 3+4", "FD 1"}));
}

TEST_F(RunnerTest, PrimitiveLinesAreHandedOverAsTheStoredLines) {
    setProgram({"TO SQUARE :SIZE", "FD :SIZE", "END"});
    ip.FileDataArray[4] = "TO P";
    ip.FileDataArray[5] = "SQUARE 5";
    ip.FileDataArray[6] = "END";
    host.onExecute = [this](std::string& line) {
        EXPECT_EQ(&line, &ip.FileDataArray[2]);
        EXPECT_EQ(ip.FileDataArray[5], "SQUARE 5 "); // the call line keeps GiveWord's blank
        EXPECT_EQ(variables(), Lines{"SQUARE.:SIZE=5"});
    };
    Run1(ip, "P");
    EXPECT_EQ(host.executed.size(), 1u);
}

// FOO is neither a primitive nor a stored procedure, yet the run goes on to HT without showing any
// box.
TEST_F(RunnerTest, UnknownWordsAreSkippedQuietly) {
    runProcedure({"FOO 5", "HT"});
    EXPECT_EQ(host.executed, Lines{"HT"});
    EXPECT_TRUE(host.boxes.empty());
}

// A line that is a lone expression reaches the host with a prefix: AEXP for arithmetic, REXP for a
// comparison.
TEST_F(RunnerTest, OneWordExpressionsAreShown) {
    runProcedure({"3+4", ":X>5", "HT"});
    EXPECT_EQ(host.executed, (Lines{"AEXP 3+4", "REXP :X>5", "HT"}));
}

// GOTO searches the whole store and the last LABEL of that name wins; in the first case that is
// P's own label, placed after OTHER's.
TEST_F(RunnerTest, GotoJumpsToTheLastLabelAnywhere) {
    setProgram({"TO OTHER", "LABEL A", "FD 2", "END"});
    runProcedure({"FD 1", "GOTO A", "LABEL A", "FD 3"});
    EXPECT_EQ(host.executed, (Lines{"FD 1", "FD 3"}));

    host.executed.clear();
    // The last LABEL B now lies inside SECOND, so FIRST's FD 1 never runs.
    setProgram({"TO FIRST", "GOTO B", "LABEL B", "FD 1", "END", "TO SECOND", "LABEL B", "FD 2", "END"});
    ip.ControlString = ".";
    Run1(ip, "FIRST");
    EXPECT_EQ(host.executed, Lines{"FD 2"}); // SECOND's END then ends the run
    EXPECT_EQ(ip.ControlString, ".");
}

TEST_F(RunnerTest, UndeclaredLabelStopsWhereItIs) {
    setProgram({"TO P", "FD 1", "GOTO NOWHERE", "FD 2", "END", "TO Q", "HT", "END"});
    Run1(ip, "P");
    EXPECT_EQ(prompts(), Lines{"UnDeclared Label: NOWHERE in Goto Statement"});
    EXPECT_EQ(host.executed, Lines{"FD 1"});
    EXPECT_EQ(ip.ControlString, ".P- 3");
    EXPECT_EQ(host.label19, ".P- 3");

    Run1(ip, "Q"); // the next run appends its segment to what was left
    EXPECT_EQ(host.executed, (Lines{"FD 1", "HT"}));
    EXPECT_EQ(ip.ControlString, ".");
}

TEST_F(RunnerTest, RecursionContinuesAsTheEarlierInvocation) {
    setProgram({"TO R :N", "MAKE \"C :C+1", "IF :C<3", "R :C", "ENDIF", "FD :N", "END"});
    // Takes a snapshot of the variable store each time FD :N runs.
    std::vector<Lines> atFd;
    host.onExecute = [&](std::string&) { atFd.push_back(variables()); };
    type("MAKE \"C 0 R 0");
    ASSERT_EQ(atFd.size(), 2u); // the lines after the call run twice, not once per invocation
    EXPECT_EQ(atFd[0], (Lines{":C=3", "R.:N=0", "R.:N=1", "R.:N=2"}));
    EXPECT_EQ(atFd[1], (Lines{":C=3", " ", " ", " "})); // the first END dropped every activation
    for (const std::string& cs : trace)
        EXPECT_LE(std::count(cs.begin(), cs.end(), '.'), 3) << cs;
}

TEST_F(RunnerTest, IfElseEndif) {
    const std::vector<std::pair<std::vector<std::string>, Lines>> cases = {
        {{"IF 1>0", "FD 10", "ELSE", "RT 90", "ENDIF", "HT"}, {"FD 10", "HT"}},
        {{"IF 0>1", "FD 10", "ELSE", "RT 90", "ENDIF", "HT"}, {"RT 90", "HT"}},
        {{"IF 0>1", "FD 10", "ENDIF", "HT"}, {"HT"}},
        {{"IF 0>1", "IF 1>0", "IF 1>0", "FD 1", "ENDIF", "ELSE", "FD 2", "ENDIF", "ELSE", "FD 3", "ENDIF"},
         {"FD 3"}},
        {{"IF 0>1", "FD 1", "ENDIF ", "FD 2", "ENDIF", "HT"}, {"HT"}}, // "ENDIF " is no ENDIF
        {{"IF 1>0", "FD 1", "ELSE X", "FD 2", "ENDIF", "HT"}, {"FD 1", "FD 2", "HT"}},
        {{"MAKE \"N 3", "IF :N", "FD 1", "ENDIF", "MAKE \"N 0", "IF :N", "FD 2", "ENDIF"}, {"FD 1"}},
    };
    for (const auto& [body, executed] : cases) {
        setProgram({"TO P"});
        int i = 2;
        for (const std::string& line : body)
            ip.FileDataArray[i++] = line;
        ip.FileDataArray[i] = "END";
        host.executed.clear();
        Run1(ip, "P");
        EXPECT_EQ(host.executed, executed) << body.front() << " ... " << body.back();
        EXPECT_EQ(ip.ControlString, ".");
    }
}

// The true branch meets an ELSE with no ENDIF before END, so the box is shown and the run ends
// with the control string back at ".".
TEST_F(RunnerTest, MisplacedElseEndsTheRun) {
    setProgram({"TO P", "IF 1>0", "FD 1", "ELSE", "FD 2", "END", "TO Q", "HT", "END"});
    Run1(ip, "P");
    EXPECT_EQ(host.executed, Lines{"FD 1"});
    EXPECT_EQ(prompts(), Lines{"Misplaced Else"});
    EXPECT_EQ(ip.ControlString, ".");
    EXPECT_EQ(host.label19, ".");
}

// The host requests a stop after 10 polls, so the run ends at the 11th; label19 keeps the string
// at that moment while the control string is reset and LOOP's input blanked.
TEST_F(RunnerTest, StopRequestEndsTheRunAndDropsActiveInputs) {
    setProgram({"TO LOOP :N", "LABEL A", "FD :N", "GOTO A", "END"});
    host.stopAfterPolls = 10;
    type("LOOP 5");
    EXPECT_EQ(host.polls, 11);
    EXPECT_EQ(host.label19, ".#TEMP$1- 7.LOOP-2");
    EXPECT_EQ(ip.ControlString, ".");
    EXPECT_EQ(variables(), Lines{" "});
    EXPECT_EQ(program(), (Lines{"TO LOOP :N", "LABEL A", "FD :N", "GOTO A", "END"}));
}

// Each program could only run on or fail: a false IF with no ENDIF, a condition that fails, and a
// missing END. Each run must end after FD 1 with the store unchanged and label19 left other than
// ".".
TEST_F(RunnerTest, RunsThatCouldOnlyRepeatThemselvesEnd) {
    const std::vector<std::vector<std::string>> programs = {
        {"TO P", "FD 1", "IF 0>1", "FD 2", "END"},          // false IF with neither ELSE nor ENDIF
        {"TO P", "FD 1", "IF 1/0", "FD 2", "ENDIF", "END"}, // a condition that fails
        {"TO P", "FD 1"},                                   // no END: the run walks off the program
    };
    for (const auto& lines : programs) {
        MakeEmptyFileDataArray(ip);
        int i = 1;
        for (const std::string& line : lines)
            ip.FileDataArray[i++] = line;
        host.executed.clear();
        host.polls = 0;
        host.stopAfterPolls = 1000; // a safety net only: these runs end by themselves
        ip.ControlString = ".";
        Run1(ip, "P");
        EXPECT_LT(host.polls, 10);
        EXPECT_EQ(host.executed, Lines{"FD 1"}) << lines.back();
        EXPECT_EQ(program().size(), lines.size());
        EXPECT_EQ(ip.ControlString, ".");
        EXPECT_NE(host.label19, ".");
    }
}

} // namespace
} // namespace plovix::test
