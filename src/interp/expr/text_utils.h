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
// replaced by TxtReplace when it stands between delimiters.
// Writes back: FirstExp becomes the padded text (not the replaced one).
std::string Textreplace(std::string& FirstExp, std::string_view TxtFind, std::string_view TxtReplace);

// Textreplace in two steps on one text, for callers that assign its result back to the text they
// pass: padWithBlanks makes the padded text, and replaceDelimited then replaces the first
// occurrence of TxtFind in it when that stands between delimiters (returning whether it did).
void padWithBlanks(std::string& text);
bool replaceDelimited(std::string& padded, std::string_view TxtFind, std::string_view TxtReplace);

} // namespace plovix
