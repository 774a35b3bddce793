// The interpreter's shared state: the variable store and control string, the program store,
// the REPEAT names, the typed-line counter and the primitive command words.
#pragma once

#include <cstdint>
#include <string>

#include "expr/checked_table.h"
#include "expr/runtime.h"

namespace plovix {

// `FileDataArray`: program lines 1..2000, compact, ended by the first empty line.
using ProgramTable = CheckedTable<std::string, 1, 2000>;
// `CommandList`: the primitive command words, slots 1..100 (96 filled at start-up).
using CommandTable = CheckedTable<std::string, 1, 100>;

// Owned by the main window for the whole run; every language operation works on it.
struct Interpreter : Runtime {
    explicit Interpreter(Host& h) : Runtime(h) {}

    ProgramTable FileDataArray;
    std::int16_t NoOfLines = 0;       // the program-file loader's fill position
    std::string LoadedFileText;       // the text of the program file last read
    std::string CurrentProcName;      // the procedure the runner is leaving
    std::string RepeatCounterName;    // "#", "##", ... names of REPEAT counters
    std::string RepeatLabelName;      // "$", "$$", ... names of REPEAT labels
    std::int16_t TempProcCounter = 0; // numbers the typed lines' temporary procedures
    CommandTable CommandList;
};

// The language's own messages ("Missing [", "Misplaced Else", ...): OK only, no icon, and the
// application's title.
inline void showMessage(Interpreter& ip, const std::string& prompt) {
    ip.host.messageBox(prompt, MsgButtons::OK, MsgIcon::None, "Plovix");
}

} // namespace plovix
