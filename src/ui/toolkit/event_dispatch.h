// The window's event dispatch: every key, mouse, change, drag and timer handler runs through it,
// and nothing that a handler throws leaves it.
#pragma once

namespace plovix {

class Window;

// Runs one event handler of a control of `window`. An exception that escapes the handler (any
// kind: Failure is the language's way of skipping a step inside a handler, never a way out of one)
// ends that handler only. Handlers run inside handlers (a change that a key handler makes, a tick
// inside a dialog); once the outermost one has returned, the window's onActionFailed tells the
// user, once for the whole action.
template <typename Handler> void dispatchEvent(Window* window, Handler&& handler) noexcept;

namespace detail {

class DispatchScope {
public:
    explicit DispatchScope(Window* window) noexcept;
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    // Called inside the catch block: notes the exception in flight.
    void failed() noexcept;

private:
    Window* window_;
};

} // namespace detail

template <typename Handler> void dispatchEvent(Window* window, Handler&& handler) noexcept {
    detail::DispatchScope scope(window);
    try {
        handler();
    } catch (...) {
        scope.failed();
    }
}

} // namespace plovix
