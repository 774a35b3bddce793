// The variable store's operations that need no program lines, and its matching rules.
#include "variable_store.h"

#include <algorithm>

#include "number_text.h"

namespace plovix {

namespace {

template <bool NoCase> bool sameChar(char a, char b) {
    if constexpr (NoCase)
        return toCapital(a) == toCapital(b);
    else
        return a == b;
}

// Whether mark+entry contains mark+key+suffix, without building either text.
template <bool NoCase>
bool markedContains(std::string_view entry, char mark, std::string_view key, std::string_view suffix) {
    auto startsAt = [&](std::size_t at) {
        const std::string_view rest = entry.substr(at);
        return rest.size() >= key.size() + suffix.size() &&
               std::equal(key.begin(), key.end(), rest.begin(), sameChar<NoCase>) &&
               std::equal(suffix.begin(), suffix.end(),
                          rest.begin() + static_cast<std::ptrdiff_t>(key.size()), sameChar<NoCase>);
    };
    if (startsAt(0)) return true;
    for (auto at = entry.find(mark); at != std::string_view::npos; at = entry.find(mark, at + 1))
        if (startsAt(at + 1)) return true;
    return false;
}

} // namespace

bool entryMatchesKey(std::string_view entry, std::string_view key) {
    return markedContains<true>(entry, '#', key, "");
}

bool isGlobalEntryFor(std::string_view entry, std::string_view name) {
    return markedContains<true>(entry, '$', name, "=");
}

bool entryBelongsTo(std::string_view entry, std::string_view proc) {
    return markedContains<false>(entry, '#', proc, ".");
}

int usedSlots(const VariableTable& table) {
    int last = 0;
    while (last < VariableTable::last && !table[last + 1].empty())
        ++last;
    return last;
}

std::vector<std::string> variableRows(const VariableTable& table) {
    std::vector<std::string> rows;
    const int used = usedSlots(table);
    rows.reserve(static_cast<std::size_t>(used));
    for (int i = 1; i <= used; ++i)
        rows.push_back(table[i]);
    return rows;
}

void refillVariablesList(Runtime& rt) {
    rt.host.setList2(variableRows(rt.VariableArray));
}

void DeleteLocalVariable(Runtime& rt, std::string& ProcName) {
    ProcName = trimmed(ProcName);
    const std::string key = ProcName + ".";
    bool deleted = false;
    const int used = usedSlots(rt.VariableArray); // holes do not end the used part
    for (int i = 1; i <= used; ++i) {
        std::string& entry = rt.VariableArray[i];
        if (entry != kHole && entryMatchesKey(entry, key)) {
            entry = kHole;
            deleted = true;
        }
    }
    // Nothing is shown between two deletions, so one refill shows what refilling after each would.
    if (deleted) refillVariablesList(rt);
}

int SpacePresent(const Runtime& rt) {
    // Slots from emptyFrom on are all empty, so no hole lies behind it.
    const VariableTable& table = rt.VariableArray;
    for (int i = VariableTable::first; i < table.emptyFrom(); ++i)
        if (isHole(table[i])) return i;
    return 0;
}

void SpaceRemoverFromVariableArray(Runtime& rt) {
    // One pass removes every hole, so the store is searched once: the entries before the first
    // hole stay where they are.
    int kept = SpacePresent(rt);
    if (kept == 0) return;
    VariableTable& table = rt.VariableArray;
    for (int i = kept + 1; i < table.emptyFrom(); ++i) {
        if (isHole(table[i])) continue;
        table[kept++] = std::move(table[i]);
    }
    table.clearFrom(kept);
}

} // namespace plovix
