// The command dispatcher: the line trimmed in place, split into the command word and its inputs,
// the keyword tests stated once as a table, and the closing steps that follow every line.
#include "commands/executor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "commands/command_call.h"
#include "commands/layouts.h"
#include "commands/panels.h"
#include "commands/pen_attributes.h"
#include "commands/positioning.h"
#include "commands/status_caption.h"
#include "commands/turtle_figure.h"
#include "commands/turtle_motion.h"
#include "commands/workbench_commands.h"
#include "expr/failure.h"
#include "expr/number_text.h"

namespace plovix {

namespace {

// A line word matches only a line that is exactly the word; a first word matches the line's
// first word, whatever follows it.
enum class Test { Line, FirstWord };

struct Keyword {
    std::string_view word;
    Test test;
    CommandHandler run;
};

// Every word that the dispatcher recognises, in byte order for the binary search. Synonyms share
// one handler. Words of the families still to come match nothing yet.
constexpr auto kKeywords = std::to_array<Keyword>({
    {"BACK", Test::FirstWord, back},
    {"BK", Test::FirstWord, back},
    {"BYE", Test::Line, bye},
    {"CLEARSCREEN", Test::FirstWord, clearScreen},
    {"CS", Test::FirstWord, clearScreen},
    {"CT", Test::Line, clearText},
    {"DRAW", Test::Line, hidePicture},
    {"DRAWMODE", Test::FirstWord, setDrawMode},
    {"EDIT", Test::Line, editScreen},
    {"FD", Test::FirstWord, forward},
    {"FENCE", Test::Line, fence},
    {"FILL", Test::FirstWord, setFill},
    {"FILLSTYLE", Test::FirstWord, setFillStyle},
    {"FORWARD", Test::FirstWord, forward},
    {"FS", Test::Line, fullScreen},
    {"GETXY", Test::Line, showXY},
    {"HIDE", Test::FirstWord, hidePanels},
    {"HIDETURTLE", Test::Line, hideTurtle},
    {"HOME", Test::FirstWord, home},
    {"HOMEX", Test::FirstWord, homeX},
    {"HOMEXY", Test::FirstWord, homeXY},
    {"HOMEY", Test::FirstWord, homeY},
    {"HT", Test::Line, hideTurtle},
    {"LEFT", Test::FirstWord, turnLeft},
    {"LINEWIDTH", Test::FirstWord, setLineWidth},
    {"LT", Test::FirstWord, turnLeft},
    {"LW", Test::FirstWord, setLineWidth},
    {"PD", Test::FirstWord, penDown},
    {"PE", Test::FirstWord, penErase},
    {"PEN", Test::Line, showPen},
    {"PENDOWN", Test::FirstWord, penDown},
    {"PENERASE", Test::FirstWord, penErase},
    {"PENREVERSE", Test::FirstWord, penReverse},
    {"PENUP", Test::FirstWord, penUp},
    {"PU", Test::FirstWord, penUp},
    {"PX", Test::FirstWord, penReverse},
    {"QUIT", Test::Line, quit},
    {"REFRESH", Test::FirstWord, refresh},
    {"RESOLUTION", Test::FirstWord, setResolution},
    {"RIGHT", Test::FirstWord, turnRight},
    {"RT", Test::FirstWord, turnRight},
    {"SAYDEVELOPER", Test::Line, sayDeveloper},
    {"SETX", Test::FirstWord, setX},
    {"SETXY", Test::FirstWord, setXY},
    {"SETY", Test::FirstWord, setY},
    {"SHOW", Test::FirstWord, showPanel},
    {"SHOWTURTLE", Test::Line, showTurtle},
    {"SOUND", Test::Line, sound},
    {"SS", Test::Line, splitScreen},
    {"ST", Test::Line, showTurtle},
    {"TEXTSIZE", Test::FirstWord, setTextSize},
    {"TS", Test::Line, textScreen},
    {"WAIT", Test::FirstWord, wait},
    {"WINDOW", Test::Line, windowMode},
    {"XCOR", Test::Line, showXcor},
    {"YCOR", Test::Line, showYcor},
});

static_assert(std::ranges::is_sorted(kKeywords, {}, &Keyword::word), "keywords out of order");
static_assert(std::ranges::adjacent_find(kKeywords, {}, &Keyword::word) == kKeywords.end(),
              "a word in two tests");

const Keyword* findKeyword(std::string_view word) {
    const auto found = std::ranges::lower_bound(kKeywords, word, {}, &Keyword::word);
    return found != kKeywords.end() && found->word == word ? &*found : nullptr;
}

// The command word is the text before the first blank (the whole line when there is none) and
// the inputs are everything after that blank.
void splitLine(const std::string& line, CommandCall& call) {
    const auto blank = line.find(' ');
    if (blank == std::string::npos) {
        call.FirstWord = line;
    } else {
        call.FirstWord.assign(line, 0, blank);
        call.Arguments.assign(line, blank + 1);
    }
    call.ArgumentsText = call.Arguments;
}

} // namespace

void Executor(Workbench& wb, std::string& CommandLine) {
    trimInPlace(CommandLine);
    CommandCall call(wb);
    splitLine(CommandLine, call);
    const Keyword* keyword = findKeyword(call.FirstWord);
    // A line word followed by further text is no command.
    if (keyword != nullptr &&
        (keyword->test == Test::FirstWord || CommandLine.size() == call.FirstWord.size()))
        skipping([&] { keyword->run(call); });
    closingSteps(wb);
}

void closingSteps(Workbench& wb) {
    DrawingState& st = wb.state;
    skipping([&] { TurtlePos(wb, st.TurtleX, st.TurtleY, st.TurtleHeading); });
    if (st.DetailsOn) skipping([&] { TitleText(wb); });
    skipping([&] { wb.canvas->refresh(); });
}

} // namespace plovix
