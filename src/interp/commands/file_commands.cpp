// The file commands: the command words written to "Commands.KWG", a program file loaded into the
// editor and the program store, and a help topic opened in the help viewer.
#include "commands/file_commands.h"

#include "expr/failure.h"
#include "expr/number_text.h"
#include "files/safe_write.h"
#include "program/program_files.h"
#include "program/repeat_rewriting.h"
#include "program/variable_operations.h"
#include "ui/toolkit/paths.h"

namespace plovix {

std::string inProgramFolder(const Workbench& wb, const std::string& name) {
    if (name.find_first_of("\\/") != std::string::npos) return name;
    return wb.state.AppPath + "\\" + name;
}

bool fileNameGiven(CommandCall& call) {
    if (!isMissing(call.Arguments)) return true;
    paramiterMissing(call, MsgButtons::AbortRetryIgnore);
    return false;
}

void writeCommandList(CommandCall& call) {
    const CommandTable& words = call.wb.interp.CommandList;
    std::string content;
    for (int i = CommandTable::first; CommandTable::inRange(i) && !words[i].empty(); ++i)
        content.append(words[i]).append("\r\n");
    // In the current folder; a file that cannot be written is not reported.
    writeFileSafely(resolvePath("Commands.KWG"), content);
}

void load(CommandCall& call) {
    if (!fileNameGiven(call)) return;
    Interpreter& ip = call.wb.interp;
    call.st.CurrentFileName = trimmed(call.Arguments);
    // FileLoad reports a file that cannot be read; the globals and the REPEAT rewriting run anyway.
    FileLoad(ip, inProgramFolder(call.wb, call.Arguments));
    skipping([&] { CreateGlobalVariable(ip); });
    skipping([&] { RemoveAllRepeats(ip); });
}

void help(CommandCall& call) {
    Workbench& wb = call.wb;
    const std::string folder = "KWHELP\\";
    skipping([&] { wb.File1->setFolder(folder); });
    const std::string topic = isMissing(call.Arguments) ? "HELP" : toCapitals(call.Arguments);
    const bool shown = skipping([&] {
        wb.RichTextBox1->loadFile(folder + topic);
        wb.File1->setVisible(true);
        wb.RichTextBox1->setVisible(true);
    });
    if (!shown) showMessage(wb, "Help is not available for " + call.Arguments);
}

} // namespace plovix
