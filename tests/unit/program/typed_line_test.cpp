// The typed-line runner: the temporary procedure, its removal, leftovers, REPEAT loops as users
// type them, and lines that fail before they run.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "program/program_files.h"
#include "program/typed_line_runner.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

// Tests ComplexExecutor, reached through type, which stores a typed line after the program as a
// temporary procedure TO #TEMP$n, runs it and removes it again. It then refreshes the store:
// leftover # procedures are removed, stored REPEATs rewritten, globals made again and the host
// lists rebuilt. TempProcCounter gives n and starts again at 1 after 32767. A line that fails
// before it runs must leave the store and the executed list untouched. A failure in a later step
// makes type return false only after the line has run.
class TypedLineTest : public ProgramTest {
protected:
    void storeSquare() {
        setProgram({"TO SQUARE :SIZE", "FD :SIZE", "RT 90", "FD :SIZE", "RT 90", "FD :SIZE", "RT 90",
                    "FD :SIZE", "RT 90", "END"});
    }
};

TEST_F(TypedLineTest, LineRunsAsTemporaryProcedureThatIsRemovedAgain) {
    std::vector<Lines> during;
    host.onExecute = [&](std::string&) { during.push_back(program()); };
    EXPECT_FALSE(type("FD 100")); // with no TO line in the store the globals step fails afterwards
    ASSERT_EQ(during.size(), 1u);
    EXPECT_EQ(during[0], (Lines{"TO #TEMP$1", "FD 100", "END"}));
    EXPECT_TRUE(program().empty());
    EXPECT_TRUE(host.list1.empty());
    EXPECT_TRUE(host.list3.empty());

    storeSquare();
    during.clear();
    host.executed.clear();
    EXPECT_TRUE(type("SQUARE 40"));
    EXPECT_EQ(during.front().at(10), "TO #TEMP$2");
    EXPECT_EQ(host.executed.size(), 8u);
    EXPECT_EQ(program().size(), 10u);
    EXPECT_EQ(ip.FileDataArray[11], "");
    EXPECT_EQ(host.list1.size(), 10u);
    EXPECT_EQ(host.list1[9], " 10  END");
    EXPECT_EQ(host.list3, Lines{"TO SQUARE :SIZE"});
}

// An empty or blank line runs nothing but still takes a counter value and refreshes the lists.
TEST_F(TypedLineTest, EmptyLineAdvancesTheCounterAndRefreshes) {
    storeSquare();
    EXPECT_TRUE(type(""));
    EXPECT_TRUE(type("  "));
    EXPECT_EQ(ip.TempProcCounter, 2);
    EXPECT_EQ(program().size(), 10u);
    EXPECT_EQ(host.list3, Lines{"TO SQUARE :SIZE"});
    EXPECT_EQ(host.label19, ".");
}

// At 32767, the counter's last value, the next line is named #TEMP$1.
TEST_F(TypedLineTest, CounterStartsAgainAfterItsLastValue) {
    storeSquare();
    ip.TempProcCounter = 32767;
    std::string seen;
    host.onExecute = [&](std::string&) { seen = ip.FileDataArray[11]; };
    EXPECT_TRUE(type("HT"));
    EXPECT_EQ(seen, "TO #TEMP$1");
}

// TO BOX is not defined as a procedure: only FD 10 runs, and SQUARE gains one trailing END line.
TEST_F(TypedLineTest, TypedDefinitionsDefineNothing) {
    storeSquare();
    EXPECT_TRUE(type("TO BOX FD 10 END"));
    EXPECT_EQ(host.executed, Lines{"FD 10"});
    // The run ends at the first END; what follows it stays behind the program.
    EXPECT_EQ(program().size(), 11u);
    EXPECT_EQ(program().back(), "END");

    setProgram({"TO SQUARE :SIZE", "END"});
    host.executed.clear();
    // The run stops at the typed END, so FD 20 and the temporary procedure's END remain after the
    // program.
    EXPECT_TRUE(type("FD 10 END FD 20"));
    EXPECT_EQ(host.executed, Lines{"FD 10"});
    EXPECT_EQ(program(), (Lines{"TO SQUARE :SIZE", "END", "FD 20", "END"}));
}

// The stored MAKE outside any procedure sets "SIZE again after the line, replacing the entry
// placed at slot 1, while the typed MAKE leaves its own :SIZE entry.
TEST_F(TypedLineTest, GlobalsAreCreatedAgainAfterEveryLine) {
    setProgram({"MAKE \"SIZE 50", "TO SQ", "END"});
    ip.VariableArray[1] = "\"SIZE=1";
    EXPECT_TRUE(type("MAKE \"SIZE 7"));
    EXPECT_EQ(variables(), (Lines{"\"SIZE=50", ":SIZE=7"}));
}

TEST_F(TypedLineTest, RepeatLoops) {
    storeSquare();
    // Three passes leave the counter # at 4, one past the count, because the test follows the
    // raise.
    EXPECT_TRUE(type("REPEAT 3[FD 10]"));
    EXPECT_EQ(host.executed, Lines(3, "FD 10"));
    EXPECT_EQ(variables(), Lines{"#=4"});
    EXPECT_EQ(host.label17, "#- 1");
    EXPECT_EQ(host.label18, "$- 1");

    // A count of 0 or below still runs the body once, since the loop's test comes after the body.
    for (const std::string line : {"REPEAT 0[FD 1]", "REPEAT 0-2[FD 1]"}) {
        host.executed.clear();
        EXPECT_TRUE(type(line));
        EXPECT_EQ(host.executed, Lines{"FD 1"}) << line;
    }

    host.executed.clear();
    EXPECT_TRUE(type("MAKE \"N 5 REPEAT :N[FD 1 MAKE \"N 2]"));
    EXPECT_EQ(host.executed, Lines(2, "FD 1")); // the count is read again on every pass

    host.executed.clear();
    // These two loops are the fifth and sixth typed so far, hence "#- 6"; SQUARE's 10 lines remain
    // after the temporary procedure is removed.
    EXPECT_TRUE(type("REPEAT 2[FD 1] REPEAT 2[RT 1]"));
    EXPECT_EQ(host.executed, (Lines{"FD 1", "FD 1", "RT 1", "RT 1"}));
    EXPECT_EQ(host.label17, "#- 6");
    EXPECT_EQ(program().size(), 10u);
}

// Loading during the line puts TRI's lines at 11 to 20, right after SQUARE, and they survive the
// temporary procedure's removal.
TEST_F(TypedLineTest, LoadInsideALineLeavesTheFileBehindTheProgram) {
    storeSquare();
    host.onExecute = [&](std::string& line) {
        if (line.starts_with("LOAD")) FileLoad(ip, std::string(PLOVIX_TEST_DATA) + "/TRI");
    };
    EXPECT_TRUE(type("LOAD TRI"));
    EXPECT_EQ(program().size(), 20u);
    EXPECT_EQ(ip.FileDataArray[10], "END");
    EXPECT_EQ(ip.FileDataArray[11], "TO TRI");
    EXPECT_EQ(host.list3, (Lines{"TO SQUARE :SIZE", "TO TRI"}));
}

TEST_F(TypedLineTest, LinesThatFailBeforeTheyRunLeaveNothingBehind) {
    storeSquare();
    // An unbalanced bracket and a count beyond 16 bits fail before any line runs; the later FD 5
    // shows that no temporary procedure is left in the way.
    for (const std::string line : {"FD 10]", "REPEAT 40000[FD 1]"}) {
        EXPECT_FALSE(type(line)) << line;
        EXPECT_TRUE(host.executed.empty()) << line;
        EXPECT_EQ(program().size(), 10u) << line;
    }
    EXPECT_TRUE(type("FD 5"));
    EXPECT_EQ(host.executed, Lines{"FD 5"});
}

// After 1997 lines "FD 1 FD 2" does not fit within the 2000 slots and is taken back unrun, while
// "FD 1" fits.
TEST_F(TypedLineTest, LineThatOverflowsTheStoreIsTakenBack) {
    setProgram({"TO P", "END"});
    for (int i = 3; i <= 1997; ++i)
        ip.FileDataArray[i] = "HT";
    EXPECT_FALSE(type("FD 1 FD 2"));
    EXPECT_TRUE(host.executed.empty());
    EXPECT_EQ(programLength(ip), 1997);
    EXPECT_TRUE(type("FD 1"));
    EXPECT_EQ(host.executed, Lines{"FD 1"});
}

// Procedures named with a leading # are dropped with their lines, including the unfinished #PART
// at the end.
TEST_F(TypedLineTest, LeftoversAreRemovedByTheNextLine) {
    setProgram({"TO A", "END", "TO #OLD", "FD 1", "END", "TO B", "END", "TO #PART"});
    EXPECT_TRUE(type("HT"));
    EXPECT_EQ(program(), (Lines{"TO A", "END", "TO B", "END"}));
    EXPECT_EQ(host.list3, (Lines{"TO A", "TO B"}));
}

TEST_F(TypedLineTest, LeftoverBufferHoldsOneHundredLines) {
    const auto fill = [&](int others) {
        MakeEmptyFileDataArray(ip);
        ip.FileDataArray[1] = "TO #OLD";
        ip.FileDataArray[2] = "END";
        ip.FileDataArray[3] = "TO P";
        for (int i = 4; i <= others + 2; ++i)
            ip.FileDataArray[i] = "HT";
    };
    fill(100);
    RefreshFileDataArray(ip);
    EXPECT_EQ(programLength(ip), 100);
    EXPECT_EQ(ip.FileDataArray[1], "TO P");

    fill(101);
    EXPECT_THROW(RefreshFileDataArray(ip), Failure);
    EXPECT_EQ(programLength(ip), 103);
    EXPECT_EQ(ip.FileDataArray[1], "TO #OLD");

    // The typed line still runs; only the steps after the removal are skipped.
    EXPECT_FALSE(type("FD 1"));
    EXPECT_EQ(host.executed, Lines{"FD 1"});
    EXPECT_EQ(programLength(ip), 103);
}

TEST_F(TypedLineTest, ProgramRewrittenBeforeTheTemporaryProcedureStaysWhole) {
    // A REPEAT line that an earlier refill could not yet rewrite grows the program above the line;
    // TS then also leaves a blank after the line's own TO line.
    host.onExecute = [&](std::string& line) {
        if (line == "TS") DefinedStatement(ip);
    };
    // Both a plain line and TS, which lists definitions through DefinedStatement, must leave SQ's
    // REPEAT rewritten and TRI whole.
    for (const std::string line : {"HT", "TS"}) {
        setProgram({"TO SQ", "REPEAT 2[FD 1]", "END", "TO TRI", "FD 3", "END"});
        // The name lists are cleared so the rewrite hands out # and $ again, as expected below.
        ip.RepeatCounterName.clear();
        ip.RepeatLabelName.clear();
        host.executed.clear();
        EXPECT_TRUE(type(line));
        EXPECT_EQ(host.executed, Lines{line});
        EXPECT_EQ(program(), (Lines{"TO SQ", "MAKE # 1", "LABEL $", "FD 1", "MAKE # #+1", "IF #<=2", "GOTO $",
                                    "ENDIF", "END", "TO TRI", "FD 3", "END"}))
            << line;
    }
}

} // namespace
} // namespace plovix::test
