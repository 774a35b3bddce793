// GiveWord, SpaceFilter and Textreplace: results, write-backs and limits.
#include <gtest/gtest.h>

#include <string>

#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"

namespace plovix {
namespace {

// Each case checks both the returned word and the text written back. The text is trimmed and gets
// one trailing blank, and words are counted between single blanks. So "FD  10" has an empty second
// word and "10" as its third, and asking past the last word gives an empty word rather than a
// failure.
TEST(GiveWord, PicksWordsAndLeavesOneTrailingBlank) {
    const struct {
        const char* text;
        int nth;
        const char* word;
        const char* writtenBack;
    } cases[] = {
        {"SETXY 10 20", 1, "SETXY", "SETXY 10 20 "},
        {"SETXY 10 20", 3, "20", "SETXY 10 20 "},
        {"10 20", 2, "20", "10 20 "},
        {"FD  10", 2, "", "FD  10 "}, // two blanks hold an empty word between them
        {"FD  10", 3, "10", "FD  10 "},
        {"", 1, "", " "},
        {"A B", 7, "", "A B "},
        {"  FD 10   ", 2, "10", "FD 10 "},
        {"A\tB C", 1, "A\tB", "A\tB C "},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(GiveWord(text, c.nth), c.word) << c.text;
        EXPECT_EQ(text, c.writtenBack) << c.text;
    }
    // The second call trims away the blank the first one added before appending its own, so
    // repeated calls keep exactly one trailing blank.
    std::string twice = "FD 10";
    GiveWord(twice, 1);
    GiveWord(twice, 1);
    EXPECT_EQ(twice, "FD 10 ");
}

// 49 words, each followed by a blank, trim down to 48 inner blanks, and the 49th word is still
// returned.
TEST(GiveWord, FiftyWordSlotsBoundTheText) {
    std::string words;
    for (int i = 1; i <= 49; ++i)
        words += "W" + std::to_string(i) + " ";
    std::string fits = words; // 48 blanks once trimmed
    EXPECT_EQ(GiveWord(fits, 49), "W49");

    // Appending W50 gives 49 inner blanks, one word too many, so the call fails whichever word is
    // asked for.
    std::string tooMany = words + "W50"; // 49 blanks
    EXPECT_THROW(GiveWord(tooMany, 1), Failure);
    EXPECT_EQ(tooMany, words + "W50 "); // written back before the failure

    std::string text = "  A B";
    // Word numbers outside 1 to 50 fail. The trimmed text with its trailing blank is written back
    // first, as "A B " shows.
    EXPECT_THROW(GiveWord(text, 0), Failure);
    EXPECT_EQ(text, "A B ");
    EXPECT_THROW(GiveWord(text, 51), Failure);
}

// Runs of blanks shrink to one, and blanks beside some operator characters are dropped on one side
// or both, per character. "A = B" keeps the blank before the sign, while "REPEAT 4 [" loses it.
// Tabs are not treated as blanks.
TEST(SpaceFilter, NormalisesBlanksAroundOperators) {
    const struct {
        const char* text;
        const char* filtered;
    } cases[] = {
        {"  FD   10  ", "FD 10"},
        {"REPEAT 4 [FD 10 RT 90]", "REPEAT 4[FD 10 RT 90]"},
        {"A = B", "A =B"},
        {"PRINT ( 2 + 3 )", "PRINT (2+3)"},
        {"FD -10", "FD-10"},
        {"[FD 10] RT 90", "[FD 10]RT 90"},
        {"X ! Y", "X!Y"},
        {"{ A }", "{ A}"},
        {"A\t\tB", "A\t\tB"},
        {"A \t B", "A \t B"},
        {"3 . 5 \\ 2 % 1 < 2 > 0", "3.5\\2%1<2>0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(SpaceFilter(text), c.filtered) << '"' << c.text << '"';
    }
}

// The caller's text gets only the trim, with its inner runs intact; the filtered form is the
// return value. The length limit applies to the trimmed text: 32766 characters pass, 32767 fail,
// and the trimmed 32767 are written back before the failure.
TEST(SpaceFilter, WritesBackTheTrimmedTextAndFailsBeyond32766) {
    std::string text = "  FD   10  ";
    SpaceFilter(text);
    EXPECT_EQ(text, "FD   10");

    std::string longest(32766, 'A');
    EXPECT_NO_THROW(SpaceFilter(longest));
    std::string tooLong = "  " + std::string(32767, 'A') + " ";
    EXPECT_THROW(SpaceFilter(tooLong), Failure);
    EXPECT_EQ(tooLong.size(), 32767u);
}

// The text is padded with one blank on each side, and only the first case-insensitive occurrence
// of the word is examined. It is replaced only when both neighbours are delimiters, so "MAXCOR"
// stays as it is.
TEST(Textreplace, ReplacesTheFirstOccurrenceOnlyWhenDelimited) {
    const struct {
        const char* text;
        const char* find;
        const char* replace;
        const char* result;
    } cases[] = {
        {"XCOR+5", "XCOR", " 1.5", "  1.5+5 "}, {"MAXCOR", "XCOR", "7", " MAXCOR "},
        {"XCOR*XCOR", "XCOR", "2", " 2*XCOR "}, {"xcor", "XCOR", "2", " 2 "},
        {":N1+:N", ":N", "5", " :N1+:N "}, // the later delimited one is not examined
        {"  10-:X  ", ":X", "3", " 10-3 "},     {"[:A]", ":A", "1", " [1] "},
        {"(:A)\r", ":A", "1", " (1)\r "},       {"A\\:B", ":B", "1", " A\\1 "},
        {"FD 10", "XCOR", "1", " FD 10 "},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const bool replaced = Textreplace(text, c.find, c.replace);
        EXPECT_EQ(text, c.result) << c.text; // made in the caller's text
        // True exactly when the padded result differs from the padded, trimmed input, that is,
        // when a replacement was made.
        EXPECT_EQ(replaced, text != " " + trimmed(c.text) + " ") << c.text;
    }
}

// An occurrence at offset 0 of the padded text fails, either through an empty search word or
// through one that takes in the leading pad blank; the padding is written back first.
TEST(Textreplace, FailsWhenTheOccurrenceStartsThePaddedText) {
    std::string text = "A";
    EXPECT_THROW(Textreplace(text, "", "1"), Failure);
    EXPECT_EQ(text, " A ");
    EXPECT_THROW(Textreplace(text, " A", "1"), Failure);
}

} // namespace
} // namespace plovix
