// The language layers' fuzz target.
#pragma once

#include <string_view>

namespace plovix::fuzz {

// Runs one input: the text up to the first line "-" is a program read as the editor's F2 reads
// it; each line after it is typed at the console. Throws what a step lets escape besides Failure.
void runOne(std::string_view input);

} // namespace plovix::fuzz
