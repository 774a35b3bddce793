// The variable store's operations that need no program lines: deletion, holes, the list rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime.h"

namespace plovix {

// Every entry of procedure ProcName becomes a hole; the Variables list is refilled after each.
// ProcName is trimmed in the caller's variable.
void DeleteLocalVariable(Runtime& rt, std::string& ProcName);
// Removes the holes, keeping order; freed slots at the end become empty.
void SpaceRemoverFromVariableArray(Runtime& rt);
// Whether any of the 500 slots is a hole: the first hole's slot, so that hole removal can start
// there, or 0 when there is none.
int SpacePresent(const Runtime& rt);

// Scans visit slots 1 up to this one: the last before the first empty entry, at most 500.
int usedSlots(const VariableTable& table);
// A removed entry leaves a hole; a hole neither matches nor ends a scan.
inline constexpr std::string_view kHole = " ";
inline bool isHole(std::string_view entry) {
    return entry.size() == 1 && entry.front() == ' ';
}
// A slot that a new entry may take: a hole or an empty slot.
inline bool isFreeSlot(std::string_view entry) {
    return entry.empty() || entry == kHole;
}

// The rows of the Variables list: slot 1 up to the first empty entry, at most 500.
std::vector<std::string> variableRows(const VariableTable& table);
// Clears and refills the Variables list (`List2`) from the store.
void refillVariablesList(Runtime& rt);

// Matching rules, both without regard to case: "#"+entry contains "#"+key (an entry of a
// procedure key), and "$"+entry contains "$"+name+"=" (the global for name).
bool entryMatchesKey(std::string_view entry, std::string_view key);
bool isGlobalEntryFor(std::string_view entry, std::string_view name);
// Substitution's rule, compared exactly: "#"+entry contains "#"+proc+"." (an input of proc).
bool entryBelongsTo(std::string_view entry, std::string_view proc);

} // namespace plovix
