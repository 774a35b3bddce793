// The one failure of the language: a step that cannot give a value throws Failure.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace plovix {

// Thrown by a failing step: a conversion out of range, a text that is not a number, a division or
// remainder by zero, a table index out of range, a value too large, a colour outside 0..15.
// Nothing but Failure is ever caught by the skip-and-go-on helpers, so a bug is never swallowed.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// Runs one statement of a procedure that skips failing statements and goes on.
// Returns false when the statement failed (and so had no further effect).
template <typename Step>
bool skipping(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

} // namespace plovix
