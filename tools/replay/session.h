// One replay session: plays script lines as user actions against the real main window and
// writes the transcript.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "script.h"
#include "ui/form1.h"
#include "ui/toolkit/dialogs.h"

namespace plovix::replay {

class Session {
public:
    Session(Form1& form, ScriptedDialogs& dialogs, std::ostream& out);

    // Echoes and plays one script line (neither empty nor a comment). Throws ScriptError for a
    // line that cannot be read; an action that cannot be done writes "error: ..." instead.
    void play(const std::string& line);
    // Writes each action's time (milliseconds, a tab, the line) to `out` as well.
    void timeActionsTo(std::ostream& out) { timing_ = &out; }
    // Reports the answers that no dialog took.
    void finish();

private:
    void act(const std::string& action, const std::string& rest);
    Control& control(const std::string& name) const;
    template <class Kind> Kind& controlOf(const std::string& name, const char* what) const;
    void click(const std::vector<Word>& words);
    void pick(const std::vector<Word>& words);
    void save(const std::vector<Word>& words);
    void print(const std::string& line);

    Form1& form_;
    ScriptedDialogs& dialogs_;
    std::ostream& out_;
    std::ostream* timing_ = nullptr;
};

} // namespace plovix::replay
