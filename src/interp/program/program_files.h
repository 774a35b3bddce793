// Program files (".LGO"): loading into the editor text and the program store, refilling the store
// from the editor, and saving the editor text.
#pragma once

#include <string>

#include "interpreter.h"

namespace plovix {

// `FileLoad`: NameOfTheFileWithoutExtension followed by ".LGO" (trimmed) is read whole, appended
// to the editor text and to the program store. Any failure (a missing or unreadable file, more
// than 32767 bytes, a store that overflows) shows "Unable to Load File " and the name.
void FileLoad(Interpreter& ip, const std::string& NameOfTheFileWithoutExtension);

// `MakeArray`: reads the file and appends its lines to the program by the split rule, rewrites
// REPEAT lines, trims every line and rebuilds `List1` and `List3`.
void MakeArray(Interpreter& ip, const std::string& File);

// `FillFiledataArrayFromEdit`: the editor text (at most 32767 characters) split into the store
// from line 1, then as `MakeArray`. The caller has emptied the store.
void FillFiledataArrayFromEdit(Interpreter& ip);

// `SaveAs`: writes the editor text, blank-normalised, followed by CR LF. The file is written
// beside the old one first and then takes its place, so a failed save leaves the old file whole.
void SaveAs(Interpreter& ip, const std::string& SaveAsFileName);

} // namespace plovix
