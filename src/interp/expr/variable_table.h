// The variable store's table: 500 text slots that know from which slot on they are all empty.
#pragma once

#include <algorithm>
#include <string>

#include "checked_table.h"

namespace plovix {

// `VariableArray`: slots 1..500, used as a CheckedTable. It also keeps a bound from which on every
// slot is empty: handing out a slot for writing moves the bound behind that slot, and only
// clearFrom moves it back. Searches for holes, which concern every slot, stop at the bound, so a
// MAKE does not read all 500 slots.
class VariableTable {
public:
    static constexpr int first = 1;
    static constexpr int last = 500;
    static constexpr int size = last - first + 1;

    std::string& operator[](int i) {
        std::string& slot = slots_[i];
        emptyFrom_ = std::max(emptyFrom_, i + 1);
        return slot;
    }
    const std::string& operator[](int i) const { return slots_[i]; }

    static bool inRange(int i) { return Slots::inRange(i); }

    void fill(const std::string& value) {
        slots_.fill(value);
        emptyFrom_ = value.empty() ? first : last + 1;
    }

    // Every slot from this one on is empty (last + 1 when nothing is known).
    int emptyFrom() const { return emptyFrom_; }
    // Empties the slots from `from` on.
    void clearFrom(int from) {
        for (int i = std::max(from, first); i < emptyFrom_; ++i)
            slots_[i].clear();
        emptyFrom_ = std::clamp(from, first, emptyFrom_);
    }

private:
    using Slots = CheckedTable<std::string, first, last>;
    Slots slots_;
    int emptyFrom_ = first;
};

} // namespace plovix
