// Timers over QTimer, with the replay switch under which ticks happen only on request.
#include "ui/toolkit/timer.h"

#include <QTimer>

#include "expr/failure.h"
#include "ui/toolkit/event_dispatch.h"

namespace plovix {

namespace {
// One switch shared by every timer: while it is set, each QTimer keeps running but its timeouts do
// nothing, and only a direct call to tick() fires the hook.
bool gManual = false;
} // namespace

Timer::Timer(Container& container, std::string name, int intervalMs, bool enabled)
    : Control(&container, std::move(name)), timer_(std::make_unique<QTimer>()) {
    // The lambda captures this without a context object; the QTimer it is connected to is owned by
    // timer_ and is destroyed with this Timer.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (!gManual) tick();
    });
    setInterval(intervalMs);
    setEnabled(enabled);
}

Timer::~Timer() = default;

void Timer::setEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

void Timer::setInterval(int milliseconds) {
    // The check comes before the assignment, so a negative value leaves interval_ and the running
    // timer as they were.
    if (milliseconds < 0) throw Failure("invalid timer interval");
    interval_ = milliseconds;
    update();
}

void Timer::update() {
    // An interval of 0 or a disabled timer stops the QTimer; start() restarts the count from zero,
    // so each change of interval or enabled begins a fresh period.
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::tick() {
    if (onTick) {
        // A copy of the hook is dispatched, so a handler that reassigns or clears onTick does not
        // destroy the function that is running.
        const auto hook = onTick;
        dispatchEvent(window(), hook);
    }
}

void Timer::setManual(bool manual) {
    gManual = manual;
}
bool Timer::manual() {
    return gManual;
}

std::vector<std::string> Timer::fieldNames() const {
    return {"enabled", "interval"};
}

std::optional<FieldValue> Timer::field(std::string_view name) const {
    FieldValue f;
    if (name == "interval") {
        f.number = interval_;
        return f;
    }
    // Only "interval" is answered here; "enabled" and every other name go to Control::field.
    return Control::field(name);
}

} // namespace plovix
