// The command splitter: a text holding several commands cut into single commands.
#include "command_splitter.h"

#include "classifier.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// Ordinary commands: the text before the (k+1)-th separator (a blank, a "]", or the end).
std::string cutByInputs(std::string& text, int k) {
    int separators = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] != ' ' && text[pos] != ']') continue;
        if (++separators == k + 1) {
            std::string command = text.substr(0, pos);
            text.erase(0, pos);
            return command;
        }
    }
    std::string command = std::move(text);
    text.clear();
    return command;
}

// REPEAT: through the "]" that closes the first "["; false when the brackets never balance.
bool cutBracketedList(std::string& text, std::string& command) {
    const auto open = text.find('[');
    int depth = 1;
    for (std::size_t pos = open + 1; pos < text.size(); ++pos) {
        if (text[pos] == '[') ++depth;
        if (text[pos] == ']' && --depth == 0) {
            command = trimmed(std::string_view(text).substr(0, pos + 1));
            text.erase(0, pos + 1);
            return true;
        }
    }
    return false;
}

// PRINT, WRITE, WRITERGB, MESSAGE: through the second double quote, or the whole text.
std::string cutThroughSecondQuote(std::string& text) {
    auto quote = text.find('"');
    if (quote != std::string::npos) quote = text.find('"', quote + 1);
    const auto end = quote == std::string::npos ? text.size() : quote + 1;
    std::string command = text.substr(0, end);
    text.erase(0, end);
    return command;
}

} // namespace

CommandSlots CreateBodyArray(Interpreter& ip, std::string& Body) {
    CommandSlots commands;
    try {
        int n = 1;
        do {
            const int k = HowManyInput(ip, Firstpart(Body));
            std::string command;
            if (k >= 0) {
                command = cutByInputs(Body, k);
            } else if (k == -1) {
                if (Body.find('[') == std::string::npos) {
                    showMessage(ip, "Missing [");
                    break;
                }
                if (!cutBracketedList(Body, command)) {
                    showMessage(ip, "] Absent");
                    break;
                }
            } else if (k >= -4) {
                command = cutThroughSecondQuote(Body);
            } else {
                command = std::move(Body);
                Body.clear();
            }
            commands[n] = std::move(command);
            Body = trimmed(Body);
            ++n;
        } while (!Body.empty());
    } catch (const Failure&) {
        ip.ControlString = ".";
        throw;
    }
    return commands;
}

} // namespace plovix
