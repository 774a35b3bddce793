// Writing a whole file safely through a temporary file and a rename.
#include "files/safe_write.h"

#include <fstream>
#include <random>
#include <string>

namespace plovix {

namespace {

namespace fs = std::filesystem;

// A name in the target's folder that no file has yet. It is short whatever the target's name, so
// that it fits wherever the target's own name fits.
bool temporaryBeside(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.parent_path() / (".plovix-" + std::to_string(random() % 1000000) + ".tmp");
        std::error_code error;
        const fs::file_status status = fs::symlink_status(temporary, error);
        if (status.type() == fs::file_type::not_found) return true;
        if (error) return false; // the folder cannot be searched
    }
    return false;
}

// A file whose owner may not write it is write-protected, for every user: the rename would replace
// it with only the folder's permission, and root's right to write anyway must not undo the mark.
bool writeProtected(const fs::file_status& status) {
    return fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// The path that a save by this name writes: the name itself, or the end of its chain of symbolic
// links, each relative target taken from its link's folder. False for a chain longer than the
// system follows when it opens a file (Linux: 40 links), which also ends a chain that goes round.
bool followLinks(fs::path& path) {
    constexpr int kMaxLinks = 40;
    for (int followed = 0;; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error))) return true;
        if (followed == kMaxLinks) return false;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return false;
        path = path.parent_path() / target;
    }
}

bool writeBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

bool writeFileSafely(const fs::path& target, std::string_view bytes) noexcept {
    try {
        fs::path destination = target;
        // Saving replaces the file a link points to, not the link, and makes it when it is missing.
        if (!followLinks(destination) || destination.filename().empty()) return false;
        std::error_code error;
        const fs::file_status old = fs::status(destination, error);
        // A folder, a pipe or a device is no file to replace.
        if (fs::exists(old) && !fs::is_regular_file(old)) return false;
        if (writeProtected(old)) return false;
        fs::path temporary;
        if (!temporaryBeside(destination, temporary)) return false;
        if (!writeBytes(temporary, bytes)) {
            fs::remove(temporary, error);
            return false;
        }
        if (fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
        fs::rename(temporary, destination, error);
        if (error) {
            fs::remove(temporary, error);
            return false;
        }
        return true;
    } catch (const std::exception&) {
        // Only allocation can throw here; a save that cannot allocate has failed.
        return false;
    }
}

} // namespace plovix
