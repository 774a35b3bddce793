// The variable operations that read program lines: globals before the first procedure, MAKE,
// and the binding of a call's inputs.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "expr/substitution.h"
#include "program/variable_operations.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

class VariableOperationsTest : public ProgramTest {};

TEST_F(VariableOperationsTest, TypedMakeCreatesAndChangesTheGlobal) {
    std::string manyWords = "MAKE \"W 4";
    for (int n = 0; n < 60; ++n)
        manyWords += " 1";
    setProgram({"TO #TEMP$1", "MAKE \"X 5", "MAKE \"X 7", "MAKE \"Y", "MAKE Z 2*(1+2)", manyWords, "END"});
    VariableUpdate(ip, 2);
    EXPECT_EQ(variables(), Lines{":X=5"});
    VariableUpdate(ip, 3);
    VariableUpdate(ip, 4);
    VariableUpdate(ip, 5);
    VariableUpdate(ip, 6); // words after the value are ignored, however many
    EXPECT_EQ(variables(), (Lines{":X=7", ":Y=0", "Z=6", ":W=4"}));
    EXPECT_EQ(host.list2, variables());
}

TEST_F(VariableOperationsTest, MakeOnAnInputChangesTheInputAndTheGlobal) {
    setProgram({"TO SQUARE :SIZE", "MAKE \"SIZE :SIZE+1", "MAKE \"SIZE :SIZE/1000000", "END"});
    ip.VariableArray[1] = "SQUARE.:SIZE=50";
    ip.ControlString = ".#TEMP$1- 5.SQUARE- 2";
    VariableUpdate(ip, 2);
    EXPECT_EQ(variables(), (Lines{"SQUARE.:SIZE=51", ":SIZE=51"}));

    // Small and large values keep their meaning in the input, which expressions read as text.
    VariableUpdate(ip, 3);
    EXPECT_EQ(variables(), (Lines{"SQUARE.:SIZE=.000051", ":SIZE=5.1E-05"}));
    std::string text = ":SIZE*1000000";
    EXPECT_EQ(inputChain(ip, text), 51);
}

TEST_F(VariableOperationsTest, MakeFillsTheFirstHoleThenRemovesTheRest) {
    setProgram({"TO #TEMP$1", "MAKE \"X 2", "END"});
    ip.VariableArray[1] = " ";
    ip.VariableArray[2] = "P.:N=1";
    ip.VariableArray[3] = " ";
    ip.VariableArray[4] = ":X=1";
    VariableUpdate(ip, 2);
    // The search for the global stops at the hole, so the old global stays behind the new one;
    // the list was refilled before the holes went.
    EXPECT_EQ(host.list2, (Lines{":X=2", "P.:N=1", " ", ":X=1"}));
    EXPECT_EQ(variables(), (Lines{":X=2", "P.:N=1", ":X=1"}));
}

TEST_F(VariableOperationsTest, MakeFailures) {
    setProgram({"MAKE \"X 5"});
    EXPECT_THROW(VariableUpdate(ip, 1), Failure); // no procedure above it
    EXPECT_TRUE(variables().empty());

    setProgram({"TO #TEMP$1", "MAKE \"X 5", "END"});
    for (int i = 1; i <= 500; ++i)
        ip.VariableArray[i] = "P.:N=" + std::to_string(i);
    EXPECT_THROW(VariableUpdate(ip, 2), Failure); // no free slot for the global
}

TEST_F(VariableOperationsTest, GlobalsFromTheMakeLinesBeforeTheFirstProcedure) {
    setProgram({"MAKE \"SIZE 50", "MAKE Y 2*3", "MAKE \"Z :X+1", "TO SQ", "MAKE \"W 1", "END"});
    ip.VariableArray[2] = "OLD=1";
    ip.VariableArray[5] = "KEPT=1";
    CreateGlobalVariable(ip);
    EXPECT_EQ(ip.VariableArray[1], "\"SIZE=50");
    EXPECT_EQ(ip.VariableArray[2], "Y=6");
    EXPECT_EQ(ip.VariableArray[3], "\"Z=1"); // no substitution: :X counts 0
    EXPECT_EQ(ip.VariableArray[4], "");
    EXPECT_EQ(ip.VariableArray[5], "KEPT=1");
    EXPECT_TRUE(host.list2.empty());
}

TEST_F(VariableOperationsTest, GlobalsFailWithoutProcedureOrValue) {
    setProgram({"MAKE \"A 1", "HT"});
    EXPECT_THROW(CreateGlobalVariable(ip), Failure);
    EXPECT_EQ(ip.VariableArray[1], "\"A=1"); // written before the walk ran out

    for (const char* line : {"MAKE \"A", "MAKE ", "MAKE  "}) {
        setProgram({line, "MAKE \"B 2", "TO P", "END"});
        EXPECT_THROW(CreateGlobalVariable(ip), Failure) << line;
        EXPECT_EQ(ip.VariableArray[2], "") << line;
    }
}

TEST_F(VariableOperationsTest, CallBindsSubstitutedArgumentTexts) {
    setProgram({"TO SQUARE :SIZE", "END", "TO BOX :W :H", "END"});
    ip.VariableArray[1] = "CALLER.:N=7";
    ip.VariableArray[2] = ":G=3";
    ip.ControlString = ".#TEMP$1- 5.CALLER- 9";
    CreateLocalVariable(ip, "SQUARE 10+5 ");
    CreateLocalVariable(ip, "SQUARE :N");
    CreateLocalVariable(ip, "SQUARE :A");
    CreateLocalVariable(ip, "SQUARE 1 2 3");
    CreateLocalVariable(ip, "BOX :G");
    EXPECT_EQ(variables(), (Lines{"CALLER.:N=7", ":G=3", "SQUARE.:SIZE=10+5", "SQUARE.:SIZE=7",
                                  "SQUARE.:SIZE=", "SQUARE.:SIZE=1", "BOX.:W=3"}));
    EXPECT_EQ(host.list2, variables());
}

TEST_F(VariableOperationsTest, BindingsNeverLandOnLiveEntries) {
    setProgram({"TO BOX :W :H :D", "END"});
    ip.VariableArray[1] = " ";
    ip.VariableArray[2] = ":X=1";
    ip.VariableArray[3] = " ";
    ip.VariableArray[4] = ":Y=2";
    CreateLocalVariable(ip, "BOX 1 2 3");
    EXPECT_EQ(variables(), (Lines{"BOX.:W=1", ":X=1", "BOX.:H=2", ":Y=2", "BOX.:D=3"}));

    for (int i = 1; i <= 499; ++i)
        ip.VariableArray[i] = "P.:N=1";
    ip.VariableArray[500] = "";
    EXPECT_THROW(CreateLocalVariable(ip, "BOX 1 2 3"), Failure);
    EXPECT_EQ(ip.VariableArray[500], "BOX.:W=1"); // what fitted stays
}

} // namespace
} // namespace plovix::test
