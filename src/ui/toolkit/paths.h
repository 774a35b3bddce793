// Where Windows path habits meet this file system: "\" separates folders, and a name that does not
// exist as written is found again without regard to case, folder by folder. Fonts by their
// Windows names.
#pragma once

#include <QFont>
#include <string>

namespace plovix {

// A user's path made into one this file system can open. Each part that is an entry of its folder
// as written is kept, a link too, even one whose target is missing (a save by that name writes where
// the link points, never to a name that differs only in case); one that is not is matched without
// regard to (ASCII) case among the entries of its folder, the first in name order; from the first
// part that matches nothing the rest stays as written (a file about to be created). Relative paths
// stay relative to the current folder.
std::string resolvePath(const std::string& userPath);

// The font family that stands for a Windows font name: "Arial" -> "Liberation Sans",
// "MS Sans Serif" -> "Liberation Sans" as well (the default sans font is wider and clips the
// design widths of the labels), "Courier New" and "Courier" -> "Liberation Mono"; others as named.
QString fontFamily(const std::string& windowsName);
// A font of that name, size (points, at 15 twips per pixel: pixel size = points x 4 / 3) and
// weight, without antialiasing.
QFont makeFont(const std::string& windowsName, float points, bool bold);

} // namespace plovix
