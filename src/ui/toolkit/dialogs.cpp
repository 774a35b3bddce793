// The dialog names and text quoting of transcripts, the common file dialog, and the scripted dialogs.
#include "ui/toolkit/dialogs.h"

#include <cstdio>

namespace plovix {

// Names the message enums and quotes texts for transcripts, and implements CommonDialog and
// ScriptedDialogs. Each scripted dialog looks at the front of the answer queue, removes that
// answer only when it fits the dialog, builds a transcript line from quoteText and the enum names,
// and passes it to write, which stores it and forwards it to onRecord. CommonDialog delegates to
// whatever Dialogs it wraps and remembers the last path.
const char* answerName(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::OK:
        return "OK";
    case MsgAnswer::Yes:
        return "Yes";
    case MsgAnswer::No:
        return "No";
    case MsgAnswer::Abort:
        return "Abort";
    case MsgAnswer::Retry:
        return "Retry";
    case MsgAnswer::Ignore:
        return "Ignore";
    case MsgAnswer::Cancel:
        return "Cancel";
    }
    // A value outside the listed enumerators gives an empty name.
    return "";
}

const char* buttonsName(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return "OK";
    case MsgButtons::YesNo:
        return "YesNo";
    case MsgButtons::AbortRetryIgnore:
        return "AbortRetryIgnore";
    }
    return "";
}

const char* iconName(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return "none";
    case MsgIcon::Information:
        return "information";
    case MsgIcon::Critical:
        return "critical";
    }
    return "";
}

std::string quoteText(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Reading the char as an unsigned byte lets UTF-8 bytes at 128 or above compare as greater
        // than 126 instead of negative.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (byte < 32 || byte > 126) {
                // "\xHH" takes four characters, plus the terminating null, which makes five.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string CommonDialog::showOpen() {
    // The chosen path is stored in fileName_ and also returned; "" after Cancel overwrites the
    // earlier name.
    return fileName_ = dialogs_.fileDialog(FileDialogKind::Open, title_);
}
std::string CommonDialog::showSave() {
    return fileName_ = dialogs_.fileDialog(FileDialogKind::SaveAs, title_);
}

// Scripted ------------------------------------------------------------------------------------

namespace {

std::vector<MsgAnswer> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return {MsgAnswer::OK};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::AbortRetryIgnore:
        return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    }
    return {MsgAnswer::OK};
}

std::string titleOrDefault(const std::string& title) {
    // Only message boxes and input boxes apply this default; file dialogs quote their title
    // exactly as given.
    return title.empty() ? kApplicationTitle : title;
}

} // namespace

void ScriptedDialogs::write(const std::string& line) {
    record_.push_back(line);
    // onRecord is optional, and the line is recorded whether or not it is set.
    if (onRecord) onRecord(line);
}

MsgAnswer ScriptedDialogs::messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                                      const std::string& title) {
    const auto offered = buttonsOf(buttons);
    // The first offered button is the default, for example Yes for YesNo.
    MsgAnswer answer = offered.front();
    if (!answers_.empty()) {
        // Only a button that this box offers is taken from the queue. With Retry at the front, a
        // YesNo box answers Yes and leaves Retry queued for a later dialog.
        if (const auto* queued = std::get_if<MsgAnswer>(&answers_.front())) {
            if (std::find(offered.begin(), offered.end(), *queued) != offered.end()) {
                answer = *queued;
                answers_.pop_front();
            }
        }
    }
    write("msgbox " + quoteText(titleOrDefault(title)) + " " + buttonsName(buttons) + " " + iconName(icon) +
          " " + quoteText(prompt) + " -> " + answerName(answer));
    return answer;
}

std::optional<std::string> ScriptedDialogs::askText(const std::string& prompt, const std::string& title,
                                                    const std::string& defaultText) {
    std::optional<std::string> answer;
    if (!answers_.empty()) {
        const Answer& queued = answers_.front();
        // A queued text becomes the answer; OK takes the default text, and Cancel gives no answer.
        // Any other button stays queued.
        if (const auto* text = std::get_if<std::string>(&queued)) {
            answer = *text;
            answers_.pop_front();
        } else if (std::get<MsgAnswer>(queued) == MsgAnswer::OK ||
                   std::get<MsgAnswer>(queued) == MsgAnswer::Cancel) {
            if (std::get<MsgAnswer>(queued) == MsgAnswer::OK) answer = defaultText;
            answers_.pop_front();
        }
    }
    write("inputbox " + quoteText(titleOrDefault(title)) + " " + quoteText(prompt) + " " +
          quoteText(defaultText) + " -> " + quoteText(answer.value_or(std::string())));
    return answer;
}

std::string ScriptedDialogs::fileDialog(FileDialogKind kind, const std::string& title) {
    std::string answer;
    if (!answers_.empty()) {
        const Answer& queued = answers_.front();
        if (const auto* text = std::get_if<std::string>(&queued)) {
            answer = *text;
            answers_.pop_front();
        } else if (std::get<MsgAnswer>(queued) == MsgAnswer::Cancel) {
            answers_.pop_front();
        }
    }
    write(std::string("filedialog ") + (kind == FileDialogKind::Open ? "open " : "saveas ") +
          quoteText(title) + " -> " + quoteText(answer));
    return answer;
}

void ScriptedDialogs::beep() {
    write("beep");
}

void ScriptedDialogs::sleep(std::int32_t milliseconds) {
    write("sleep " + std::to_string(milliseconds));
}

} // namespace plovix
