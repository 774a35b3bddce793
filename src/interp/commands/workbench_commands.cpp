// The workbench commands: ending the program, the beep, the pause, and the informational boxes.
#include "commands/workbench_commands.h"

#include <string_view>

#include "commands/command_values.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "program/program_store.h"

namespace plovix {

namespace {

// The team behind the workbench, one line per part of it.
constexpr std::string_view kTeamLines[] = {
    "Interpreter: the Plovix team",
    "Turtle graphics: the Plovix team",
    "Workbench window: the Plovix team",
    "Help topics: the Plovix team",
};

// The credits' lines are separated by a carriage return alone.
std::string credits(std::string_view first, std::string_view second) {
    std::string text(first);
    text.append("\r").append(second);
    for (std::string_view line : kTeamLines)
        text.append("\r").append(line);
    return text;
}

} // namespace

void bye(CommandCall& call) {
    const MsgAnswer answer = call.wb.dialogs.messageBox("Are You Sure That You Want To Leave Plovix ?",
                                                        MsgButtons::YesNo, MsgIcon::None, kApplicationTitle);
    // No: the running line or procedure goes on with its next command.
    if (answer == MsgAnswer::Yes) call.wb.Form1->endProgram();
}

void quit(CommandCall& call) {
    call.wb.Form1->endProgram();
}

void sound(CommandCall& call) {
    call.wb.dialogs.beep();
    showMessage(call.wb, "Sound");
}

void wait(CommandCall& call) {
    substituteInput(call.wb, call.Arguments);
    if (isMissing(call.Arguments)) {
        paramiterMissing(call, MsgButtons::AbortRetryIgnore);
        return;
    }
    call.value = evaluateText(call.Arguments);
    std::int32_t milliseconds = 0;
    if (!skipping([&] { milliseconds = toWhole32(toSingle(call.value)); })) return;
    // A negative pause does not block: the platform's sleep would read it as weeks.
    if (milliseconds >= 0) call.wb.dialogs.sleep(milliseconds);
}

void refresh(CommandCall&) {
    // Nothing of its own: the closing steps that follow every line are the point.
}

void sayDeveloper(CommandCall& call) {
    showMessage(call.wb, credits("Plovix is a Product of Brimvale,Designed by...", ""), MsgButtons::OK,
                MsgIcon::Information, "Plovix ");
}

void showProcedures(CommandCall& call) {
    showMessage(call.wb, ProcedureListInStringForm(call.wb.interp));
}

void showDevelopers(CommandCall& call) {
    showMessage(call.wb, credits("This Product is Developed by", std::string(34, '-')), MsgButtons::OK,
                MsgIcon::Information, "Plovix Team");
}

} // namespace plovix
