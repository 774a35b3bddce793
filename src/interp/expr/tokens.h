// The evaluator's token list and the steps that rewrite it in place.
#pragma once

#include <string>
#include <string_view>

#include "checked_table.h"

namespace plovix {

// Slots 0..100, slot 0 never used. The list ends at the first slot that is empty or holds a
// carriage return; a slot of one blank is a gap. Walking past slot 100 fails.
using TokenList = CheckedTable<std::string, 0, 100>;

// Cuts Exp into the empty list Ar: an operator after a non-operator starts a slot of its own.
void cutTokens(std::string_view Exp, TokenList& Ar);
// One walk that removes gaps; a gap shifted into the walked slot waits for the next walk.
// Returns whether it removed any.
bool SpaceRemover(TokenList& Ar);
// Joins a "-" that follows "%", "*" or "/" to the operand after it.
void UnaryMinusProcessor(TokenList& Ar);
// Each reduces the leftmost "%", "/" or "*" from slot 2 on. Returns false when the list is left
// as it was (the operator stands alone in slot 1), so that calling again would change nothing.
bool Remainder(TokenList& Ar);
bool Divider(TokenList& Ar);
bool Multiplier(TokenList& Ar);
// Slots from 1 to the end of the list that equal Op exactly.
int OperatorCounter(const TokenList& Arr, std::string_view Op);
// The sum of a list that holds only "+" and "-" operators.
double AddandSub(TokenList& Ar);

} // namespace plovix
