// The language layers' fuzz target: a program read as the editor's F2 reads it, then typed lines run
// as the console runs them, over a stand-in window. Nothing but Failure may leave a step, and every
// run ends (Esc is pressed after a fixed number of program lines).
#include <string>
#include <string_view>

#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/substitution.h"
#include "expr/text_utils.h"
#include "fake_host.h"
#include "language_fuzz.h"
#include "program/command_list.h"
#include "program/program_files.h"
#include "program/program_store.h"
#include "program/typed_line_runner.h"

namespace plovix::fuzz {

namespace {

// Program lines that one typed line may run before it is stopped: loops and recursion end.
constexpr int kLinesPerTypedLine = 2000;

// The program as F2 reads it from the editor (whose lines end in CR LF): capitals, blanks
// normalised, the store rebuilt.
void readProgram(Interpreter& ip, test::FakeHost& host, std::string_view text) {
    std::string editor;
    for (const char c : text) {
        if (c == '\n') editor += '\r';
        editor += c;
    }
    host.editor = toCapitals(editor);
    skipping([&] { host.editor = SpaceFilter(host.editor); });
    MakeEmptyFileDataArray(ip);
    if (!skipping([&] { FillFiledataArrayFromEdit(ip); })) MakeEmptyFileDataArray(ip);
}

// A line as Enter in a command box runs it.
void typeLine(Interpreter& ip, test::FakeHost& host, std::string_view typed) {
    std::string line = toCapitals(trimmed(typed));
    skipping([&] { line = SpaceFilter(line); });
    host.polls = 0;
    skipping([&] { ComplexExecutor(ip, line); });
}

} // namespace

void runOne(std::string_view input) {
    test::FakeHost host;
    host.stopAfterPolls = kLinesPerTypedLine;
    Interpreter ip(host);
    int slot = CommandTable::first;
    for (std::string_view word : kCommandWords)
        ip.CommandList[slot++] = std::string(word);
    // Every input of a primitive line goes through the input chain, as the dispatcher's would.
    host.onExecute = [&](std::string& line) {
        std::string text = line;
        for (int n = 2; n <= 7; ++n) {
            std::string word;
            if (!skipping([&] { word = GiveWord(text, n); }) || word.empty()) break;
            skipping([&] { inputChain(ip, word); });
        }
    };

    // The program, then one typed line per line after the first line that is a lone "-".
    const std::size_t split = input.find("\n-\n");
    readProgram(ip, host, input.substr(0, split));
    if (split == std::string_view::npos) return;
    std::string_view lines = input.substr(split + 3);
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        typeLine(ip, host, lines.substr(0, end));
        if (end == std::string_view::npos) break;
        lines.remove_prefix(end + 1);
    }
}

} // namespace plovix::fuzz
