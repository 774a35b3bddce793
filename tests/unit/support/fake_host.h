// A recording stand-in for the window, for the language layers' unit tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "expr/host.h"

namespace plovix::test {

struct RecordedBox {
    std::string prompt;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
};

// Position values default to a 1024 x 768 screen (15360 x 11520 twips) with the turtle at its
// centre and a resolution of 50. Message boxes take queued answers, else their first button.
class FakeHost : public Host {
public:
    double x = 7680, y = 5760, res = 50, width = 15360, height = 11520;
    std::string editor;
    int editorRewrites = 0; // calls of setEditorText
    std::vector<std::string> list1, list2, list3, history;
    std::string label17, label18, label19;
    std::vector<RecordedBox> boxes;
    std::deque<MsgAnswer> answers;
    std::vector<std::string> executed; // lines handed to the dispatcher, as received
    std::function<void(std::string&)> onExecute;
    int stopAfterPolls = -1; // pollStop() answers true once this many polls have passed
    int polls = 0;
    std::function<void()> onPoll; // runs at every poll, e.g. to trace the interpreter between lines

    double turtleX() const override { return x; }
    double turtleY() const override { return y; }
    double resolution() const override { return res; }
    double windowWidth() const override { return width; }
    double windowHeight() const override { return height; }

    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override {
        boxes.push_back({prompt, buttons, icon, title});
        if (!answers.empty()) {
            MsgAnswer a = answers.front();
            answers.pop_front();
            return a;
        }
        switch (buttons) {
        case MsgButtons::YesNo:
            return MsgAnswer::Yes;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        case MsgButtons::OK:
            break;
        }
        return MsgAnswer::OK;
    }

    std::string editorText() const override { return editor; }
    void setEditorText(const std::string& text) override {
        editor = text;
        ++editorRewrites;
    }
    void appendEditorText(const std::string& text) override { editor += text; }
    bool editorEndsInOpenLine() const override {
        return !editor.empty() && editor.back() != '\n' && editor.back() != '\r';
    }

    void setList1(const std::vector<std::string>& rows) override { list1 = rows; }
    void setList2(const std::vector<std::string>& rows) override { list2 = rows; }
    void setList3(const std::vector<std::string>& rows) override { list3 = rows; }
    void setLabel17(const std::string& text) override { label17 = text; }
    void setLabel18(const std::string& text) override { label18 = text; }
    void setLabel19(const std::string& text) override { label19 = text; }
    void addHistoryRow(const std::string& row) override { history.push_back(row); }

    std::string nativePath(const std::string& userPath) const override { return userPath; }

    void execute(std::string& commandLine) override {
        executed.push_back(commandLine);
        if (onExecute) onExecute(commandLine);
        // The dispatcher trims its line in place.
        auto first = commandLine.find_first_not_of(' ');
        auto last = commandLine.find_last_not_of(' ');
        commandLine = first == std::string::npos ? "" : commandLine.substr(first, last - first + 1);
    }

    bool pollStop() override {
        ++polls;
        if (onPoll) onPoll();
        return stopAfterPolls >= 0 && polls > stopAfterPolls;
    }
};

} // namespace plovix::test
