// A set of characters that answers membership with one table look-up.
#pragma once

#include <array>
#include <string_view>

namespace plovix {

// For the character classes that the text scans test on every character of every line.
class CharSet {
public:
    constexpr explicit CharSet(std::string_view chars) {
        for (char c : chars)
            members_[static_cast<unsigned char>(c)] = true;
    }
    constexpr bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

} // namespace plovix
