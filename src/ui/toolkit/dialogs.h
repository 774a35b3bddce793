// Message boxes, input boxes, the open and save-as dialogs, the beep and the pause, behind one
// interface: real Qt dialogs in the application, a queue of scripted answers in tests and replay.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "expr/host.h" // MsgButtons, MsgIcon, MsgAnswer

namespace plovix {

// The title that a dialog shows when none is given.
inline constexpr const char* kApplicationTitle = "Plovix";

enum class FileDialogKind { Open, SaveAs };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal message box; an empty title shows "Plovix". Returns the button pressed.
    virtual MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title) = 0;
    // Modal input box; an empty title shows "Plovix". The text given, or nothing on Cancel.
    virtual std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) = 0;
    // The same, where Cancel gives "".
    std::string inputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) {
        return askText(prompt, title, defaultText).value_or(std::string());
    }
    // The open or save-as dialog; the full path of the chosen file, "" on Cancel.
    virtual std::string fileDialog(FileDialogKind kind, const std::string& title) = 0;
    virtual void beep() = 0;
    // Blocks for `milliseconds` (32-bit; 0 or less does not wait), with what was drawn painted
    // first. No input is handled and no timer ticks meanwhile.
    virtual void sleep(std::int32_t milliseconds) = 0;
};

// The real dialogs over Qt.
class QtDialogs : public Dialogs {
public:
    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::string fileDialog(FileDialogKind kind, const std::string& title) override;
    void beep() override;
    void sleep(std::int32_t milliseconds) override;
};

// Answers from a queue, and a record of every dialog, beep and sleep as transcript lines:
//   msgbox "TITLE" BUTTONS ICON "PROMPT" -> ANSWER
//   inputbox "TITLE" "PROMPT" "DEFAULT" -> "ANSWER"   ("" also after Cancel)
//   filedialog open|saveas "TITLE" -> "PATH"
//   beep
//   sleep MS
// A dialog takes the answer at the front of the queue when it fits it (one of a message box's
// buttons; a text, OK or Cancel for an input box; a text or Cancel for a file dialog) and
// otherwise leaves the queue alone and takes its default: a message box its first button, an
// input box and a file dialog Cancel.
class ScriptedDialogs : public Dialogs {
public:
    using Answer = std::variant<MsgAnswer, std::string>;

    void queueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
    const std::deque<Answer>& pendingAnswers() const { return answers_; }

    // Each transcript line as it happens; also kept in record().
    std::function<void(const std::string&)> onRecord;
    const std::vector<std::string>& record() const { return record_; }
    void clearRecord() { record_.clear(); }

    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& title,
                                       const std::string& defaultText) override;
    std::string fileDialog(FileDialogKind kind, const std::string& title) override;
    void beep() override;
    void sleep(std::int32_t milliseconds) override;

private:
    void write(const std::string& line);
    std::deque<Answer> answers_;
    std::vector<std::string> record_;
};

// The common file dialog control: keeps its title from one use to the next.
class CommonDialog {
public:
    explicit CommonDialog(Dialogs& dialogs) : dialogs_(dialogs) {}
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title) { title_ = title; }
    // Shows the dialog; the chosen full path ("" after Cancel) is also kept as fileName().
    std::string showOpen();
    std::string showSave();
    const std::string& fileName() const { return fileName_; }

private:
    Dialogs& dialogs_;
    std::string title_;
    std::string fileName_;
};

// Names of answers, buttons and icons as transcripts write them ("Yes", "YesNo", "critical").
const char* answerName(MsgAnswer answer);
const char* buttonsName(MsgButtons buttons);
const char* iconName(MsgIcon icon);
// A text in double quotes with C escapes (\r \n \t \" \\, other bytes below 32 or above 126 as
// \xHH), as transcripts quote texts.
std::string quoteText(const std::string& text);

} // namespace plovix
