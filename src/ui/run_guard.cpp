// While a typed line runs: repaints and Esc between program lines, every other input and timer tick
// held back, and WAIT's painted pause.
#include "ui/run_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <thread>

namespace plovix {

namespace {

bool isMove(QEvent::Type type) {
    return type == QEvent::MouseMove || type == QEvent::HoverMove || type == QEvent::TabletMove;
}

// Input that must wait for the line to end: keys and composed text, the mouse, wheel, touch and
// tablet, shortcuts, and a request to close the window.
bool isHeldInput(const QEvent& event) {
    const QEvent::Type type = event.type();
    if (type == QEvent::ShortcutOverride) return false; // only asks, changes nothing
    return event.isInputEvent() || type == QEvent::InputMethod || type == QEvent::Shortcut ||
           type == QEvent::Close;
}

} // namespace

RunGuard::RunGuard() {
    QCoreApplication::instance()->installEventFilter(this);
}

RunGuard::~RunGuard() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

RunGuard::Scope::Scope(RunGuard& guard) : guard_(guard) {
    guard_.begin();
}

RunGuard::Scope::~Scope() {
    guard_.end();
}

void RunGuard::begin() {
    if (depth_++ > 0) return;
    stop_ = false;
    polls_ = 0;
}

void RunGuard::end() {
    if (--depth_ > 0) return;
    catchUp();
    std::vector<HeldEvent> held = std::move(held_);
    held_.clear();
    // After Esc what was typed or clicked meanwhile goes with it; otherwise it arrives now, in order.
    if (!stop_) {
        for (HeldEvent& h : held)
            if (h.receiver) QCoreApplication::postEvent(h.receiver, h.event.release());
    }
    stop_ = false;
    escAtPoll_ = 0;
}

bool RunGuard::poll() {
    ++polls_;
    if (polls_ == escAtPoll_) pressEscape();
    if (!stop_ && std::chrono::steady_clock::now() - lastPump_ >= kPumpInterval) pump();
    return stop_;
}

void RunGuard::pause(std::int32_t milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    pump(); // what was drawn is shown before the pause
    for (Clock::time_point now = Clock::now(); !stop_ && now < deadline; now = Clock::now()) {
        std::this_thread::sleep_for(std::min<Clock::duration>(deadline - now, kPumpInterval));
        pump();
    }
}

void RunGuard::showLater(const void* key, std::function<void()> show) {
    if (!running()) {
        show();
        return;
    }
    const auto same =
        std::find_if(shows_.begin(), shows_.end(), [&](const auto& s) { return s.first == key; });
    if (same != shows_.end())
        same->second = std::move(show);
    else
        shows_.emplace_back(key, std::move(show));
}

void RunGuard::catchUp() {
    std::vector<std::pair<const void*, std::function<void()>>> shows = std::move(shows_);
    shows_.clear();
    for (auto& [key, show] : shows)
        show();
}

void RunGuard::pump() {
    catchUp();
    lastPump_ = std::chrono::steady_clock::now();
    const bool outer = pumping_;
    pumping_ = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    pumping_ = outer;
}

void RunGuard::pressEscape() {
    QObject* target = window_ != nullptr && window_->windowHandle() != nullptr
                          ? static_cast<QObject*>(window_->windowHandle())
                          : window_.data();
    if (target == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    const bool outer = pumping_;
    pumping_ = true; // it arrives as a key pressed while the line runs
    QCoreApplication::sendEvent(target, &press);
    pumping_ = outer;
}

void RunGuard::hold(QObject* receiver, const QEvent& event) {
    // Of a run of moves to the same place only the last one matters.
    if (isMove(event.type()) && !held_.empty() && held_.back().receiver == receiver &&
        held_.back().event->type() == event.type()) {
        held_.back().event.reset(event.clone());
        return;
    }
    held_.push_back({receiver, std::unique_ptr<QEvent>(event.clone())});
}

bool RunGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!pumping_) return false;
    if (event->type() == QEvent::Timer) {
        // A timer whose tick is swallowed ticks again after its interval, so the tick waits.
        return qobject_cast<QTimer*>(watched) != nullptr;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stop_ = true;
        return true;
    }
    if (!isHeldInput(*event)) return false;
    hold(watched, *event);
    return true;
}

GuardedDialogs::GuardedDialogs(Dialogs& inner, RunGuard& guard)
    : inner_(inner), guard_(guard), realTime_(dynamic_cast<QtDialogs*>(&inner) != nullptr) {}

void GuardedDialogs::sleep(std::int32_t milliseconds) {
    if (realTime_)
        guard_.pause(milliseconds);
    else
        inner_.sleep(milliseconds);
}

} // namespace plovix
