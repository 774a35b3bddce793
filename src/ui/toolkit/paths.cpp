// Windows-style paths on this file system, and the fonts that stand for Windows fonts.
#include "ui/toolkit/paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plovix {

namespace fs = std::filesystem;

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of `folder` whose name equals `name` without regard to case, first in name order.
std::optional<std::string> findIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error) return std::nullopt;
    std::vector<std::string> matches;
    // Stepping on with an error code: a folder that cannot be read to its end throws otherwise.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (equalsIgnoringCase(candidate, name)) matches.push_back(candidate);
    }
    if (matches.empty()) return std::nullopt;
    return *std::min_element(matches.begin(), matches.end());
}

// Whether the folder holds an entry of that name. A link counts, also one whose target is missing:
// the name leads to where the link points, and a save by that name makes the file there.
bool isEntry(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

} // namespace

std::string resolvePath(const std::string& userPath) {
    std::string path = userPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path.empty() || isEntry(path)) return path;

    const fs::path given(path);
    fs::path resolved = given.root_path();
    bool matching = true;
    for (const fs::path& part : given.relative_path()) {
        const std::string name = part.string();
        if (matching && !name.empty() && name != "." && name != ".." && !isEntry(resolved / part)) {
            if (auto found = findIgnoringCase(resolved, name)) {
                resolved /= *found;
                continue;
            }
            matching = false;
        }
        resolved /= part;
    }
    std::string result = resolved.string();
    // Keep a trailing separator as written.
    if (path.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
    return result;
}

QString fontFamily(const std::string& windowsName) {
    if (equalsIgnoringCase(windowsName, "Arial") || equalsIgnoringCase(windowsName, "MS Sans Serif"))
        return QStringLiteral("Liberation Sans");
    if (equalsIgnoringCase(windowsName, "Courier New") || equalsIgnoringCase(windowsName, "Courier"))
        return QStringLiteral("Liberation Mono");
    return QString::fromStdString(windowsName);
}

QFont makeFont(const std::string& windowsName, float points, bool bold) {
    QFont font(fontFamily(windowsName));
    font.setPixelSize(std::max(1, static_cast<int>(points * 4.0f / 3.0f + 0.5f)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace plovix
