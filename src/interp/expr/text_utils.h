// The three text utilities shared by every subsystem: GiveWord, SpaceFilter, Textreplace.
#pragma once

#include <string>
#include <string_view>

namespace plovix {

// The NthWord-th blank-separated word (every blank separates; at most 50 word slots).
// Writes back: StringData becomes its trimmed form followed by exactly one blank.
std::string GiveWord(std::string& StringData, int NthWord);

// St with its blanks normalised (runs collapsed, blanks around operators dropped).
// Writes back: St becomes its trimmed form (not the filtered one).
std::string SpaceFilter(std::string& St);

// One blank, trimmed FirstExp, one blank, with the first occurrence of TxtFind (any case)
// replaced by TxtReplace when it stands between delimiters. Every caller assigns that result back
// to the text it passes, so it is made in FirstExp itself; true when the occurrence was replaced.
bool Textreplace(std::string& FirstExp, std::string_view TxtFind, std::string_view TxtReplace);
// Textreplace's first step alone: one blank, the trimmed text, one blank.
void padWithBlanks(std::string& text);

} // namespace plovix
