// A fixed-size table numbered First..Last whose out-of-range access fails the step.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "failure.h"

namespace plovix {

// The system's tables (the variable store, the program store, the token list, the word slots ...)
// have fixed bounds; reaching past them is a failing step, never a write past the end. The
// storage never moves, so a reference to an element stays valid for the table's life.
template <typename T, int First, int Last> class CheckedTable {
    static_assert(Last >= First);

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int size = Last - First + 1;

    T& operator[](int i) { return slots_[offset(i)]; }
    const T& operator[](int i) const { return slots_[offset(i)]; }

    static bool inRange(int i) { return i >= First && i <= Last; }

    void fill(const T& value) { slots_.fill(value); }

private:
    static std::size_t offset(int i) {
        if (!inRange(i)) [[unlikely]]
            outOfRange(i);
        return static_cast<std::size_t>(i - First);
    }

    // Kept out of line so that the checked access itself stays small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] static void outOfRange(int i) {
        throw Failure("table index " + std::to_string(i) + " outside " + std::to_string(First) + ".." +
                      std::to_string(Last));
    }

    std::array<T, static_cast<std::size_t>(size)> slots_{};
};

} // namespace plovix
