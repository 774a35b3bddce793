// The statement classifier, the input counts and the command splitter.
#include <gtest/gtest.h>

#include "expr/failure.h"
#include "program/classifier.h"
#include "program/command_splitter.h"
#include "program_fixture.h"

namespace plovix::test {
namespace {

using Kind = StatementKind;

// Gives the classifier tests the interpreter ip and the program helpers of ProgramTest.
class ClassifierTest : public ProgramTest {};

// The first word is the text up to the first blank, matched with exact case. END and ELSE must
// stand alone, though END may carry a trailing blank and ENDIF may not. An operator among digits
// makes an arithmetic expression, and a comparison makes it relational. A lone number or name, or
// a leading *, / or \, gives Other.
TEST_F(ClassifierTest, KindsOfLines) {
    const std::vector<std::pair<std::string, Kind>> cases = {
        {"FD 10", Kind::Primitive},
        {"HT", Kind::Primitive},
        {"SQUARE 40", Kind::Other},
        {"FOO", Kind::Other},
        {"", Kind::Other},
        {" FD 10", Kind::Other}, // a leading blank makes the first word empty
        {"TO SQUARE", Kind::To},
        {"TO", Kind::Other},
        {"END", Kind::End},
        {"END ", Kind::End},
        {"END X", Kind::Other},
        {"ENDIF", Kind::EndIf},
        {"ENDIF ", Kind::Other},
        {"ELSE", Kind::Else},
        {"ELSE X", Kind::Other},
        {"MAKE \"X 5", Kind::Make},
        {"MAKE", Kind::Other},
        {"GOTO $", Kind::Goto},
        {"LABEL $$", Kind::Label},
        {"IF :X>5", Kind::If},
        {"IF", Kind::Other},
        {"3+4", Kind::ArithmeticExpression},
        {"3+4 ", Kind::ArithmeticExpression},
        {"-5", Kind::ArithmeticExpression},
        {"FD-10", Kind::ArithmeticExpression}, // what blank normalisation makes of FD -10
        {":X>5", Kind::RelationalExpression},
        {"3+4=7", Kind::RelationalExpression},
        {"*5", Kind::Other},
        {"/2", Kind::Other},
        {"\\2+1", Kind::Other},
        {"5", Kind::Other},
        {":X", Kind::Other},
        {"3+4 5", Kind::Other}, // two words are no expression
        {"fd 10", Kind::Other}, // command words are matched exactly
    };
    for (const auto& [line, kind] : cases)
        EXPECT_EQ(WhatIsThis(ip, line), kind) << '"' << line << '"';
}

// Positive counts are fixed numbers of inputs. Negative values mark words the splitter cuts by
// rules of its own, and unknown words give 0.
TEST_F(ClassifierTest, InputCountsOfWordsAndUserProcedures) {
    const std::vector<std::pair<std::string, int>> words = {
        {"FD", 1},         {"HT", 0},        {"SETXY", 2},  {"CIRCLE", 3}, {"LINE", 4},      {"ELLIPSE", 5},
        {"ELLIPSERGB", 6}, {"REPEAT", -1},   {"PRINT", -2}, {"WRITE", -3}, {"WRITERGB", -3}, {"MESSAGE", -4},
        {"(SUM", -5},      {"(PRODUCT", -6}, {"MAKE", 2},   {"IF", 1},     {"ENDIF", 0},     {"FOO", 0},
    };
    for (const auto& [word, count] : words)
        EXPECT_EQ(HowManyInput(ip, word), count) << word;

    // A user procedure's count is the number of words after its name on its TO line.
    setProgram({"TO SQUARE :A :B", "END", "TO REFRESH :X", "END"});
    EXPECT_EQ(HowManyInput(ip, "SQUARE"), 2);
    EXPECT_EQ(HowManyInput(ip, "SQUARES"), 0);
    // REFRESH has no built-in count, so its TO line supplies the 1.
    EXPECT_EQ(HowManyInput(ip, "REFRESH"), 1); // a command word without a count of its own

    // Any line holding "TO SQUARE " counts, the first one wins.
    setProgram({"GOTO SQUARE", "TO SQUARE :A :B"});
    // The GOTO line is found first, and with nothing after SQUARE it gives 0 inputs.
    EXPECT_EQ(HowManyInput(ip, "SQUARE"), 0);
}

// A leading blank makes the first part empty, which is why " FD 10" classifies as Other.
TEST_F(ClassifierTest, Firstpart) {
    EXPECT_EQ(Firstpart("FD 10"), "FD");
    EXPECT_EQ(Firstpart("HT"), "HT");
    EXPECT_EQ(Firstpart(" FD"), "");
}

class SplitterTest : public ProgramTest {
protected:
    // Collects the slots from 1 up to the first empty one or CommandSlots::last.
    Lines split(std::string body) {
        const CommandSlots slots = CreateBodyArray(ip, body);
        Lines commands;
        for (int n = 1; n <= CommandSlots::last && !slots[n].empty(); ++n)
            commands.push_back(slots[n]);
        return commands;
    }
};

// Each command takes as many following words as its input count. TO and its name become separate
// commands. REPEAT takes its whole bracket, nesting included, and PRINT takes a quoted phrase.
// MESSAGE without quotes, and (SUM, take the rest of the body.
TEST_F(SplitterTest, CutsByInputCountsAndOwnRules) {
    setProgram({"TO SQUARE :SIZE", "END"});
    const std::vector<std::pair<std::string, Lines>> cases = {
        {"FD 10 RT 90", {"FD 10", "RT 90"}},
        {"SETXY 1 2 FD 3", {"SETXY 1 2", "FD 3"}},
        {"SQUARE 40 HT", {"SQUARE 40", "HT"}},
        {"TO STAR FD 10 END", {"TO", "STAR", "FD 10", "END"}},
        {"FD  10", {"FD ", "10"}}, // every blank separates
        {"FD", {"FD"}},
        {"REPEAT 4[FD 10 RT 90] HT", {"REPEAT 4[FD 10 RT 90]", "HT"}},
        {"REPEAT 2[REPEAT 3[FD 1] RT 90]FD 5", {"REPEAT 2[REPEAT 3[FD 1] RT 90]", "FD 5"}},
        {"REPEAT 3[]", {"REPEAT 3[]"}},
        {"PRINT \"HI THERE\" FD 5", {"PRINT \"HI THERE\"", "FD 5"}},
        {"MESSAGE NO QUOTES FD 5", {"MESSAGE NO QUOTES FD 5"}},
        {"(SUM 1 2 3) FD 10", {"(SUM 1 2 3) FD 10"}},
        {"", {}},
    };
    for (const auto& [body, commands] : cases)
        EXPECT_EQ(split(body), commands) << body;
    // None of these bodies brings up a message box.
    EXPECT_TRUE(host.boxes.empty());
}

// A REPEAT without "[" and a "[" that is never closed each show one OK box, and the commands cut
// before them are still returned.
TEST_F(SplitterTest, BracketMessagesEndTheCuttingWithWhatWasCut) {
    EXPECT_EQ(split("FD 5 REPEAT 3 FD 10"), Lines{"FD 5"});
    EXPECT_EQ(split("HT REPEAT 3[FD 10 RT 5"), Lines{"HT"});
    EXPECT_EQ(prompts(), (Lines{"Missing [", "] Absent"}));
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::OK);
    EXPECT_EQ(host.boxes[0].icon, MsgIcon::None);
    EXPECT_EQ(host.boxes[0].title, "Plovix");
}

// A closing "]" with no opening bracket throws and resets ControlString to ".", ending the run.
TEST_F(SplitterTest, StrayBracketFailsAndEndsTheRun) {
    ip.ControlString = ".P- 3";
    std::string body = "FD 10]";
    EXPECT_THROW(CreateBodyArray(ip, body), Failure);
    EXPECT_EQ(ip.ControlString, ".");
}

// 200 commands fill every slot; a 201st throws.
TEST_F(SplitterTest, TwoHundredCommandsAtMost) {
    std::string body;
    for (int n = 0; n < 200; ++n)
        body += "HT ";
    EXPECT_EQ(split(body).size(), 200u);
    body += "HT";
    EXPECT_THROW(split(body), Failure);
}

} // namespace
} // namespace plovix::test
