// The variable store without program lines: deleting a procedure's entries, removing holes,
// the matching rules and the rows of the Variables list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/variable_store.h"
#include "runtime_fixture.h"

namespace plovix {
namespace {

class VariableStore : public test::RuntimeTest {
protected:
    std::vector<std::string> slots(int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i)
            out.push_back(rt.VariableArray[i]);
        return out;
    }
};

TEST_F(VariableStore, DeleteLocalVariableLeavesHolesAndRefillsTheList) {
    store({"SQUARE.:SIZE=50", ":X=5", "square.:N=1", "SQUARE2.:A=1", "TRI.:S=3", "SQUARE.:SIZE=49"});
    std::string name = "  SQUARE ";
    DeleteLocalVariable(rt, name);
    EXPECT_EQ(name, "SQUARE");
    const std::vector<std::string> expected = {" ", ":X=5", " ", "SQUARE2.:A=1", "TRI.:S=3", " "};
    EXPECT_EQ(slots(6), expected);
    EXPECT_EQ(host.list2, expected);

    host.list2 = {"untouched"};
    std::string other = "NONE";
    DeleteLocalVariable(rt, other);
    EXPECT_EQ(host.list2, std::vector<std::string>{"untouched"});
}

TEST_F(VariableStore, DeletionScansPastHolesAndStopsAtTheFirstEmptyEntry) {
    store({" ", "P.:A=1", "", "P.:B=2"});
    std::string name = "P";
    DeleteLocalVariable(rt, name);
    EXPECT_EQ(slots(4), (std::vector<std::string>{" ", " ", "", "P.:B=2"}));

    rt.VariableArray.fill("P.:A=1"); // no empty entry: the scan ends after slot 500
    DeleteLocalVariable(rt, name);
    EXPECT_EQ(rt.VariableArray[500], " ");
    EXPECT_EQ(host.list2.size(), 500u);
}

TEST_F(VariableStore, HoleRemovalKeepsOrderAndEmptiesTheFreedSlots) {
    store({":A=1", " ", ":B=2", " ", " ", ":C=3"});
    EXPECT_EQ(SpacePresent(rt), 2); // the first hole
    SpaceRemoverFromVariableArray(rt);
    EXPECT_FALSE(SpacePresent(rt));
    EXPECT_EQ(slots(7), (std::vector<std::string>{":A=1", ":B=2", ":C=3", "", "", "", ""}));
    EXPECT_TRUE(host.list2.empty()); // the list is not refilled here

    rt.VariableArray.fill(" "); // after the Diagnosis panel's reset
    rt.VariableArray[1] = ":X=5";
    EXPECT_EQ(SpacePresent(rt), 2);
    SpaceRemoverFromVariableArray(rt);
    EXPECT_EQ(rt.VariableArray[1], ":X=5");
    EXPECT_EQ(rt.VariableArray[2], "");
    EXPECT_EQ(rt.VariableArray[500], "");
    EXPECT_EQ(usedSlots(rt.VariableArray), 1);
}

// The table remembers where its empty tail begins so that hole removal need not read all 500
// slots; a slot written anywhere, directly or through a kept reference, must still be seen.
TEST_F(VariableStore, HoleRemovalSeesEverySlotWrittenSinceTheLastOne) {
    store({":A=1", " "});
    SpaceRemoverFromVariableArray(rt);
    EXPECT_FALSE(SpacePresent(rt));

    rt.VariableArray[400] = " ";
    std::string& far = rt.VariableArray[450];
    far = ":B=2";
    EXPECT_EQ(SpacePresent(rt), 400);
    SpaceRemoverFromVariableArray(rt);
    EXPECT_EQ(rt.VariableArray[1], ":A=1");
    EXPECT_EQ(rt.VariableArray[400], "");
    EXPECT_EQ(rt.VariableArray[449], ":B=2"); // one hole before it: one slot down
    EXPECT_EQ(rt.VariableArray[450], "");

    rt.VariableArray[449].clear();
    rt.VariableArray[500] = " ";
    EXPECT_EQ(SpacePresent(rt), 500);
    SpaceRemoverFromVariableArray(rt);
    EXPECT_EQ(rt.VariableArray[500], "");
    EXPECT_FALSE(SpacePresent(rt));
}

TEST(VariableMatching, KeysAndGlobals) {
    EXPECT_TRUE(entryMatchesKey("SQUARE.:SIZE=5", "square."));
    EXPECT_FALSE(entryMatchesKey("MYSQUARE.:S=1", "SQUARE."));
    EXPECT_TRUE(entryMatchesKey("X#SQUARE.:S=1", "SQUARE.")); // contains "#" + key
    EXPECT_TRUE(entryMatchesKey("#TEMP$1.:A=1", "#TEMP$1."));

    EXPECT_TRUE(isGlobalEntryFor(":X=5", ":x"));
    EXPECT_FALSE(isGlobalEntryFor(":XY=5", ":X"));
    EXPECT_FALSE(isGlobalEntryFor("P.:X=5", ":X"));
    EXPECT_TRUE(isGlobalEntryFor("A$:X=5", ":X"));
    EXPECT_FALSE(isGlobalEntryFor(":X", ":X"));

    EXPECT_TRUE(entryBelongsTo("SQUARE.:N=5", "SQUARE"));
    EXPECT_FALSE(entryBelongsTo("square.:N=5", "SQUARE")); // exact
    EXPECT_FALSE(entryBelongsTo("SQUARE2.:N=5", "SQUARE"));
}

TEST(VariableRows, FromSlotOneToTheFirstEmptyEntry) {
    VariableTable table;
    EXPECT_TRUE(variableRows(table).empty());
    table[1] = ":A=1";
    table[2] = " ";
    table[3] = "P.:N=2";
    table[5] = ":B=2";
    EXPECT_EQ(variableRows(table), (std::vector<std::string>{":A=1", " ", "P.:N=2"}));
    table.fill(" ");
    EXPECT_EQ(variableRows(table).size(), 500u);
}

} // namespace
} // namespace plovix
