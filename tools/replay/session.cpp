// The replay actions: typing, keys, focus, mouse, drags, scroll bars, timers, the clock, dialog
// answers, dumps, pixels, saved pictures and files.
#include "session.h"

#include <QApplication>
#include <QPixmap>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "dump.h"
#include "expr/failure.h"
#include "ui/toolkit/input.h"
#include "ui/toolkit/keycodes.h"

namespace plovix::replay {

namespace {

// Wrong word counts throw ScriptError, not ActionError, so they stop the whole replay with status
// 2 instead of printing an error line.
void expectWords(const std::vector<Word>& words, std::size_t count, const char* usage) {
    if (words.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

ScriptedDialogs::Answer parseAnswer(const std::vector<Word>& words) {
    expectWords(words, 1, "answer OK|Yes|No|Abort|Retry|Ignore|Cancel|\"TEXT\"");
    // A quoted word is a text answer; a bare word must match one of the button names exactly, case
    // included.
    if (words[0].quoted) return words[0].text;
    for (MsgAnswer answer : {MsgAnswer::OK, MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Abort, MsgAnswer::Retry,
                             MsgAnswer::Ignore, MsgAnswer::Cancel})
        if (words[0].text == answerName(answer)) return answer;
    throw ScriptError("unknown answer " + words[0].text);
}

// Returns 0 for a word that is not a button, which lets click try the word as a modifier next.
int buttonOf(const std::string& word) {
    if (word == "left") return kLeftButton;
    if (word == "right") return kRightButton;
    if (word == "middle") return kMiddleButton;
    return 0;
}

int modifierOf(const std::string& word) {
    if (word == "Shift") return kShiftMask;
    if (word == "Ctrl") return kCtrlMask;
    if (word == "Alt") return kAltMask;
    return 0;
}

} // namespace

// The session holds references only, so the form, the dialogs and the stream must outlive it.
Session::Session(Form1& form, ScriptedDialogs& dialogs, std::ostream& out)
    : form_(form), dialogs_(dialogs), out_(out) {}

void Session::print(const std::string& line) {
    out_ << line << '\n';
}

// Every line is echoed with "> " first. ActionError and Failure become "error: ..." lines and the
// script goes on, while a ScriptError reaches the caller.
void Session::play(const std::string& line) {
    print("> " + line);
    const auto [action, rest] = splitAction(line);
    const auto started = std::chrono::steady_clock::now();
    try {
        act(action, rest);
    } catch (const ActionError& e) {
        print(std::string("error: ") + e.what());
    } catch (const Failure& e) {
        print(std::string("error: ") + e.what());
    }
    out_.flush();
    // Pending events are handled after every action, so the next action sees the window caught up;
    // the timing includes this step.
    QApplication::processEvents();
    if (timing_ != nullptr) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        *timing_ << took.count() << '\t' << line << std::endl;
    }
}

void Session::finish() {
    // Prints one "unused answer" line for each queued answer that no dialog used.
    for (std::size_t i = 0; i < dialogs_.pendingAnswers().size(); ++i)
        print("unused answer");
    out_.flush();
}

Control& Session::control(const std::string& name) const {
    Control* found = form_.window().find(name);
    if (found == nullptr) throw ActionError("no control " + name);
    return *found;
}

// The dynamic_cast checks the control's type, so "scroll Text1 5" becomes an action error instead
// of treating a text box as a scroll bar.
template <class Kind> Kind& Session::controlOf(const std::string& name, const char* what) const {
    auto* found = dynamic_cast<Kind*>(&control(name));
    if (found == nullptr) throw ActionError(name + " is no " + what);
    return *found;
}

void Session::act(const std::string& action, const std::string& rest) {
    // "type" takes the rest of the line as written, blanks and quotes included, then presses
    // Enter. It works only when one of the Text1 boxes has the focus.
    if (action == "type") {
        Control* focus = form_.window().focusedControl();
        const auto& boxes = form_.workbench().Text1;
        if (focus == nullptr || std::find(boxes.begin(), boxes.end(), focus) == boxes.end())
            throw ActionError("no command box has the focus");
        // The check above proved that the focus is one of the Text1 boxes, which is what makes
        // this cast valid.
        auto& box = static_cast<TextBox&>(*focus);
        input::type(box, rest);
        input::key(box, kKeyEnter);
        return;
    }
    // Every action except "type" splits the rest into words, so quotes and escapes apply.
    const std::vector<Word> words = splitWords(rest);
    if (action == "key") {
        expectWords(words, 1, "key KEY");
        const auto stroke = parseKeyName(words[0].text);
        // An unknown key name is a fault in the script, so it stops the replay rather than
        // printing an error line.
        if (!stroke) throw ScriptError("unknown key " + words[0].text);
        // With no control holding the focus the key reaches the window itself.
        Control* focus = form_.window().focusedControl();
        input::key(focus != nullptr ? *focus : form_.window(), stroke->keyCode, stroke->shift);
    } else if (action == "focus") {
        expectWords(words, 1, "focus NAME");
        Control& target = control(words[0].text);
        // A control that cannot take the focus throws Failure, which is reported as an action
        // error.
        try {
            target.setFocus();
        } catch (const Failure&) {
            throw ActionError(target.name() + " cannot take the focus");
        }
    } else if (action == "set") {
        expectWords(words, 2, "set NAME \"TEXT\"");
        // The text must be quoted so that blanks and escapes in it are kept.
        if (!words[1].quoted) throw ScriptError("usage: set NAME \"TEXT\"");
        input::type(controlOf<TextBox>(words[0].text, "text box"), words[1].text);
    } else if (action == "click") {
        click(words);
    } else if (action == "pick") {
        pick(words);
    } else if (action == "move") {
        expectWords(words, 3, "move NAME X Y");
        const float x = static_cast<float>(parseNumber(words[1])),
                    y = static_cast<float>(parseNumber(words[2]));
        input::mouseMove(control(words[0].text), 0, 0, x, y);
    } else if (action == "drag") {
        expectWords(words, 7, "drag NAME X Y onto TARGET X2 Y2");
        if (words[3].text != "onto") throw ScriptError("usage: drag NAME X Y onto TARGET X2 Y2");
        auto at = [&](std::size_t i) { return static_cast<float>(parseNumber(words[i])); };
        input::drag(control(words[0].text), at(1), at(2), control(words[4].text), at(5), at(6));
    } else if (action == "scroll") {
        expectWords(words, 2, "scroll NAME VALUE");
        const int value = parseWhole(words[1]);
        HScrollBar& bar = controlOf<HScrollBar>(words[0].text, "scroll bar");
        // A hidden bar cannot be scrolled; the value goes to setValue unchanged.
        if (!bar.shown()) throw ActionError(bar.name() + " is hidden");
        bar.setValue(value);
    } else if (action == "tick") {
        expectWords(words, 1, "tick NAME");
        Timer& timer = controlOf<Timer>(words[0].text, "timer");
        // A timer that is disabled, or that has an interval of 0, counts as stopped and is not
        // ticked.
        if (!timer.isEnabled() || timer.interval() == 0) throw ActionError(timer.name() + " is stopped");
        timer.tick();
    } else if (action == "clock") {
        expectWords(words, 1, "clock HH:MM:SS");
        const QTime time = QTime::fromString(QString::fromStdString(words[0].text), "HH:mm:ss");
        if (!time.isValid()) throw ScriptError("not a time of day: " + words[0].text);
        // From now on, the form's time-of-day reads return this fixed time.
        form_.timeOfDay = [time] { return time; };
    } else if (action == "stop-after") {
        expectWords(words, 1, "stop-after N");
        const int lines = parseWhole(words[0]);
        if (lines < 1) throw ScriptError("usage: stop-after N (N from 1)");
        // Arms the run guard to press Esc at its N-th poll of the next typed line.
        form_.runGuard().pressEscAtPoll(lines);
    } else if (action == "answer") {
        dialogs_.queueAnswer(parseAnswer(words));
    } else if (action == "dump") {
        if (words.empty()) throw ScriptError("usage: dump WHAT");
        // The words after WHAT are field names, used only when WHAT names a control.
        const std::vector<Word> fields(words.begin() + 1, words.end());
        for (const std::string& line : dumpLines(form_, words[0].text, fields))
            print(line);
    } else if (action == "pixel") {
        expectWords(words, 2, "pixel X Y");
        // Floor keeps each twip position inside the pixel that covers it, including for negative
        // positions.
        const auto px = static_cast<int>(std::floor(parseNumber(words[0]) / kTwipsPerPixel));
        const auto py = static_cast<int>(std::floor(parseNumber(words[1]) / kTwipsPerPixel));
        const std::int64_t colour = form_.workbench().canvas->pixel(px, py);
        // pixel() returns a negative colour for a point outside the canvas.
        if (colour < 0) throw ActionError("outside the canvas");
        char text[24];
        // Only the low 24 bits are printed, as six hex digits after '#'.
        std::snprintf(text, sizeof text, "#%06llx", static_cast<unsigned long long>(colour & 0xFFFFFF));
        print(text);
    } else if (action == "save") {
        save(words);
    } else if (action == "exists") {
        expectWords(words, 1, "exists FILE");
        // The error_code overload reports such a name as "0" instead of throwing.
        std::error_code error; // a name the file system refuses (too long, say) names no file
        print("exists " + quoteText(words[0].text) +
              (std::filesystem::exists(words[0].text, error) ? " 1" : " 0"));
    } else if (action == "cat") {
        expectWords(words, 1, "cat FILE");
        std::ifstream file(words[0].text, std::ios::binary);
        std::error_code error;
        // A directory can open as a stream, so it is checked separately and reported as missing.
        if (!file || std::filesystem::is_directory(words[0].text, error)) {
            print("cat " + quoteText(words[0].text) + " missing");
            return;
        }
        // The whole file is read as raw bytes into one quoted value.
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        print("cat " + quoteText(words[0].text) + " " + quoteText(content));
    } else if (action == "screen") {
        throw ActionError("the screen is set by the first line only");
    } else {
        throw ScriptError("unknown action " + action);
    }
}

void Session::click(const std::vector<Word>& words) {
    if (words.empty()) throw ScriptError("usage: click NAME [left|right|middle] [Shift] [Ctrl] [Alt] [X Y]");
    // Words after NAME are read in any order until a quoted word, or a word that is neither a
    // button nor a modifier, is reached. A later button word overrides an earlier one, and
    // modifiers combine by OR.
    int button = kLeftButton, shift = 0;
    std::size_t i = 1;
    for (; i < words.size() && !words[i].quoted; ++i) {
        if (const int b = buttonOf(words[i].text)) {
            button = b;
        } else if (const int m = modifierOf(words[i].text)) {
            shift |= m;
        } else {
            break;
        }
    }
    Control& target = control(words[0].text);
    // With no coordinates left, the control is clicked without a position.
    if (i == words.size()) {
        input::click(target, button, shift);
        return;
    }
    // Exactly X and Y must remain: "click Pic left 100 200" clicks at (100, 200), while "click Pic
    // 100" is a usage error.
    expectWords(std::vector<Word>(words.begin() + static_cast<std::ptrdiff_t>(i), words.end()), 2,
                "click NAME [left|right|middle] [Shift] [Ctrl] [Alt] [X Y]");
    input::click(target, button, shift, static_cast<float>(parseNumber(words[i])),
                 static_cast<float>(parseNumber(words[i + 1])));
}

void Session::pick(const std::vector<Word>& words) {
    expectWords(words, 2, "pick NAME \"ENTRY\"");
    FileListBox& list = controlOf<FileListBox>(words[0].text, "file list");
    if (!list.shown()) throw ActionError(list.name() + " is hidden");
    try {
        // input::pickRow signals an unknown entry with Failure, which is reported here as an
        // action error naming the entry.
        input::pickRow(list, words[1].text);
    } catch (const Failure&) {
        throw ActionError("no entry " + quoteText(words[1].text) + " in " + list.name());
    }
}

void Session::save(const std::vector<Word>& words) {
    expectWords(words, 2, "save canvas|window FILE.png");
    const QString file = QString::fromStdString(words[1].text);
    bool saved = false;
    if (words[0].text == "canvas") {
        const Canvas& canvas = *form_.workbench().canvas;
        // Only the top-left part of the image that matches canvas.size() is saved.
        saved = canvas.image().copy(QRect(QPoint(0, 0), canvas.size())).save(file, "PNG");
    } else if (words[0].text == "window") {
        // grab() renders the whole window widget as it is drawn at that moment.
        saved = form_.window().widget()->grab().save(file, "PNG");
    } else {
        throw ScriptError("usage: save canvas|window FILE.png");
    }
    // A failed write is an action error, so the script goes on.
    if (!saved) throw ActionError("cannot write " + words[1].text);
}

} // namespace plovix::replay
