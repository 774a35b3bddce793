// The program store: the split rule, procedure lookup and the lists that show the store.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "program/program_files.h"
#include "program/program_store.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

class ProgramStoreTest : public ProgramTest {
protected:
    // The editor's text split into the empty store, as the editor's F2 does.
    Lines fromEditor(const std::string& text) {
        host.editor = text;
        MakeEmptyFileDataArray(ip);
        FillFiledataArrayFromEdit(ip);
        return program();
    }
};

TEST_F(ProgramStoreTest, SplitRule) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"FD 10\r\n\r\n   \r\nRT 90\r\n", {"FD 10", "RT 90"}},
        {"FD 10\r\nRT 90", {"FD 10", "RT 90"}},           // no final line break
        {"\n\tFD 10\r\n", {"FD 10"}},                     // a leading LF or tab changes nothing
        {"FD 10   \r\n   RT 90\r\n", {"FD 10", "RT 90"}}, // trimmed
        {"FD 10\rRT 90\r", {"FD 10", "RT 90"}},           // CR alone ends a line
        {"FD 10\nRT 90\n", {"FD 10", "RT 90"}},           // and so does LF alone
        {"FD 10\n\r\n  \nRT 90", {"FD 10", "RT 90"}},     // in any mix, empty lines giving none
        {"FD\t10\r\n", {"FD10"}},
        {"FD \xE9"
         "10\x01\r\n",
         {"FD 10"}}, // beyond 126 and control characters are dropped
        {"", {}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(fromEditor(text), lines) << text;
}

TEST_F(ProgramStoreTest, TheLineFeedOfACrLfPairEndsNothingSoTwoThousandLinesStillFit) {
    std::string text;
    for (int n = 0; n < 2000; ++n)
        text += "HT\r\n";
    EXPECT_EQ(fromEditor(text).size(), 2000u);
}

TEST_F(ProgramStoreTest, RefillRewritesRepeatsAndRebuildsTheLists) {
    fromEditor("TO SQ\r\nREPEAT 2[FD 1]\r\nEND\r\n");
    EXPECT_EQ(program(), (Lines{"TO SQ", "MAKE # 1", "LABEL $", "FD 1", "MAKE # #+1", "IF #<=2", "GOTO $",
                                "ENDIF", "END"}));
    ASSERT_EQ(host.list1.size(), 9u);
    EXPECT_EQ(host.list1[0], " 1  TO SQ");
    EXPECT_EQ(host.list1[8], " 9  END");
    EXPECT_EQ(host.list3, Lines{"TO SQ"});
}

TEST_F(ProgramStoreTest, RefillThatOverflowsTheStoreLeavesItEmpty) {
    std::string text;
    for (int n = 0; n < 2001; ++n)
        text += "FD 1\r\n";
    host.editor = text;
    EXPECT_THROW(FillFiledataArrayFromEdit(ip), Failure);
    EXPECT_TRUE(program().empty());

    host.editor = std::string(32768, 'A');
    EXPECT_THROW(FillFiledataArrayFromEdit(ip), Failure);
    EXPECT_TRUE(program().empty());
}

TEST_F(ProgramStoreTest, WhereProcedureMatchesTheWholeNameAndTakesTheFirst) {
    setProgram({"TO SQUARE2", "END", "TO SQUARE :SIZE", "END", "TO SQUARE", "END", "TO STAR", "END"});
    EXPECT_EQ(WhereProcedure(ip, "SQUARE"), 3);
    EXPECT_EQ(WhereProcedure(ip, "SQUARE2"), 1);
    EXPECT_EQ(WhereProcedure(ip, "STAR"), 7);
    EXPECT_EQ(WhereProcedure(ip, "SQUARES"), 0);
    EXPECT_EQ(WhereProcedure(ip, "square"), 0);
}

TEST_F(ProgramStoreTest, ProcedureListsLeaveTemporaryProceduresOut) {
    setProgram({"TO SQUARE :N", "END", "TO STAR", "END", "TO $TEMP", "END", "TO #TEMP$1", "END"});
    ProcedureList(ip);
    EXPECT_EQ(host.list3, (Lines{"TO SQUARE :N", "TO STAR", "TO $TEMP", "TO #TEMP$1"}));
    EXPECT_EQ(ProcedureListInStringForm(ip), "[SQUARE :N]   [STAR]   [$TEMP]   ");

    DefinedStatement(ip);
    EXPECT_EQ(host.history, (Lines{"SQUARE is Defined", "STAR is Defined"}));
    EXPECT_TRUE(host.list3.empty());
    EXPECT_EQ(ip.FileDataArray[1], "TO SQUARE :N "); // as GiveWord leaves it

    setProgram({"TO #TEMP$1", "END"});
    EXPECT_EQ(ProcedureListInStringForm(ip), "");
}

} // namespace
} // namespace plovix::test
