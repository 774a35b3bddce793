// The window's event dispatch: what escapes a handler is caught, written to the standard error
// stream, and reported to the user once the outermost handler has returned.
#include "ui/toolkit/event_dispatch.h"

#include <exception>
#include <iostream>

#include "ui/toolkit/window.h"

namespace plovix::detail {

namespace {

// One thread runs every handler, so the dispatch's state is the program's.
int gDepth = 0;
Window* gFailedIn = nullptr; // the window of the action that failed, until it is reported
bool gFailed = false;
bool gReporting = false; // a fault met while the report's box is up is not reported again

void report() noexcept {
    Window* window = gFailedIn;
    gFailed = false;
    gFailedIn = nullptr;
    if (window == nullptr || !window->onActionFailed || gReporting) return;
    gReporting = true;
    try {
        const auto hook = window->onActionFailed;
        hook();
    } catch (...) {
        std::cerr << "plovix: reporting a failed action failed as well\n";
    }
    gReporting = false;
}

} // namespace

DispatchScope::DispatchScope(Window* window) noexcept : window_(window) {
    ++gDepth;
}

DispatchScope::~DispatchScope() {
    if (--gDepth == 0 && gFailed) report();
}

void DispatchScope::failed() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        std::cerr << "plovix: an event handler failed: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "plovix: an event handler failed\n";
    }
    if (gFailedIn == nullptr) gFailedIn = window_;
    gFailed = true;
}

} // namespace plovix::detail
