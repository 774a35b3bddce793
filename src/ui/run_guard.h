// While a typed line runs: the window repaints and Esc is read between program lines, every other
// input and every timer tick is held back until the line has finished, and WAIT's pause keeps the
// window painted.
#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/toolkit/dialogs.h"

class QEvent;
class QWidget;

namespace plovix {

class RunGuard : public QObject {
public:
    // How often, at the most, the window catches up while a line runs.
    static constexpr std::chrono::milliseconds kPumpInterval{8};

    RunGuard();
    ~RunGuard() override;
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // The main window: where a scripted Esc arrives.
    void setWindow(QWidget* window) { window_ = window; }

    // A typed line runs for the life of a Scope. When the outermost one ends, the input held back
    // meanwhile is delivered, unless Esc stopped the line: then it is dropped with the Esc.
    class Scope {
    public:
        explicit Scope(RunGuard& guard);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RunGuard& guard_;
    };
    bool running() const { return depth_ > 0; }

    // Between two program lines: lets the window catch up (no more often than kPumpInterval) and
    // answers whether Esc has been pressed during this line.
    bool poll();
    // WAIT's pause: the window stays painted and Esc is read; Esc ends the pause at once.
    void pause(std::int32_t milliseconds);

    // Shows something on the window now, or, while a line runs, at the window's next catch-up
    // (the next repaint, dialog or the line's end); a later call with the same key replaces it. A
    // read-out refilled thousands of times by a loop is so rebuilt only as often as it can be seen.
    void showLater(const void* key, std::function<void()> show);
    // Shows what waits for the next catch-up.
    void catchUp();

    // A scripted Esc for replay: pressed at the n-th poll of the next line (n from 1).
    void pressEscAtPoll(int n) { escAtPoll_ = n; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    void begin();
    void end();
    void pump();
    void pressEscape();
    void hold(QObject* receiver, const QEvent& event);

    QPointer<QWidget> window_;
    int depth_ = 0;
    bool pumping_ = false;
    bool stop_ = false;
    int polls_ = 0;
    int escAtPoll_ = 0;
    std::chrono::steady_clock::time_point lastPump_{};
    std::vector<HeldEvent> held_;
    std::vector<std::pair<const void*, std::function<void()>>> shows_;
};

// The window's dialogs with WAIT's pause through the guard. Only the real dialogs pause so;
// scripted ones keep their own record of the pause.
class GuardedDialogs : public Dialogs {
public:
    GuardedDialogs(Dialogs& inner, RunGuard& guard);

    // The window behind a dialog shows what the line has done so far.
    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        guard_.catchUp();
        return inner_.messageBox(prompt, buttons, icon, title);
    }
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override {
        guard_.catchUp();
        return inner_.askText(prompt, title, defaultText);
    }
    std::string fileDialog(FileDialogKind kind, const std::string& title) override {
        guard_.catchUp();
        return inner_.fileDialog(kind, title);
    }
    void beep() override { inner_.beep(); }
    void sleep(std::int32_t milliseconds) override;

private:
    Dialogs& inner_;
    RunGuard& guard_;
    bool realTime_;
};

} // namespace plovix
