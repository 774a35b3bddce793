// Writing a whole file safely: the bytes go to a temporary file beside the target, which then
// replaces the target in one rename.
#pragma once

#include <filesystem>
#include <string_view>

namespace plovix {

// Writes bytes as the whole content of target. A target that is a symbolic link is written
// through the link, or its chain of links, which stays: the file at its end is replaced, or made
// when it is missing. An existing file keeps its permissions. An existing file whose owner has
// no write permission is write-protected and is not replaced, whoever runs the program. Returns
// false, leaving any old file as it was and no temporary file behind, when anything fails: a name
// the file system refuses, a missing folder, no room, no right to write, a write-protected file,
// links that go round or more of them than the system follows (40), or anything but a plain file
// (a folder, a pipe, a device) in the file's place. Never throws.
bool writeFileSafely(const std::filesystem::path& target, std::string_view bytes) noexcept;

} // namespace plovix
