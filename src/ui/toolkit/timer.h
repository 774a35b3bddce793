// Timers: enabled, interval in milliseconds, a tick hook; they tick only between events. Under the
// manual switch (replay) no timer ticks by itself and a tick happens only on request.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "ui/toolkit/control.h"

class QTimer;

namespace plovix {

class Timer : public Control {
public:
    Timer(Container& container, std::string name, int intervalMs = 0, bool enabled = false);
    ~Timer() override;

    bool isEnabled() const { return enabled(); }
    void setEnabled(bool enabled) override;
    int interval() const { return interval_; }
    // 0 means no ticks; a negative interval throws Failure and keeps the former one.
    void setInterval(int milliseconds);

    std::function<void()> onTick;
    // Fires one tick now, as the timer would (also under the manual switch).
    void tick();

    // The replay switch for every timer.
    static void setManual(bool manual);
    static bool manual();

    bool canTakeFocus() const override { return false; }
    std::vector<std::string> fieldNames() const override;
    std::optional<FieldValue> field(std::string_view name) const override;

private:
    void update();
    std::unique_ptr<QTimer> timer_;
    int interval_ = 0;
};

} // namespace plovix
