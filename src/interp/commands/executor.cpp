// The command dispatcher: the line trimmed in place, split into the command word and its inputs,
// the keyword tests stated once as a table, and the closing steps that follow every line.
#include "commands/executor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "commands/arithmetic_commands.h"
#include "commands/colour_commands.h"
#include "commands/command_call.h"
#include "commands/figures.h"
#include "commands/file_commands.h"
#include "commands/flood_fills.h"
#include "commands/layouts.h"
#include "commands/panels.h"
#include "commands/pen_attributes.h"
#include "commands/picture_commands.h"
#include "commands/positioning.h"
#include "commands/stamps.h"
#include "commands/status_caption.h"
#include "commands/text_output.h"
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

// One dispatcher entry: the spelling, how much of the line must match, and the handler that runs.
struct Keyword {
    std::string_view word;
    Test test;
    CommandHandler run;
};

// Every word that the dispatcher recognises, in byte order for the binary search. Synonyms share
// one handler.
constexpr auto kKeywords = std::to_array<Keyword>({
    {"(PRODUCT", Test::FirstWord, productList},
    {"(SUM", Test::FirstWord, sumList},
    {"AEXP", Test::FirstWord, showArithmetic},
    {"BACK", Test::FirstWord, back},
    {"BK", Test::FirstWord, back},
    {"BYE", Test::Line, bye},
    {"CIRCLE", Test::FirstWord, drawCircle},
    {"CLEAN", Test::Line, clean},
    {"CLEARSCREEN", Test::FirstWord, clearScreen},
    {"COMMANDLIST", Test::Line, writeCommandList},
    {"CS", Test::FirstWord, clearScreen},
    {"CT", Test::Line, clearText},
    {"DOT", Test::FirstWord, drawDot},
    {"DRAW", Test::Line, hidePicture},
    {"DRAWMODE", Test::FirstWord, setDrawMode},
    {"EDIT", Test::Line, editScreen},
    {"ELLIPSE", Test::FirstWord, drawEllipse},
    {"ELLIPSERGB", Test::FirstWord, drawEllipseRGB},
    {"FD", Test::FirstWord, forward},
    {"FENCE", Test::Line, fence},
    {"FILL", Test::FirstWord, setFill},
    {"FILLSTYLE", Test::FirstWord, setFillStyle},
    {"FLOODFILL", Test::FirstWord, fillArea},
    {"FLOODFILLRGB", Test::FirstWord, fillAreaRGB},
    {"FORWARD", Test::FirstWord, forward},
    {"FS", Test::Line, fullScreen},
    {"GETXY", Test::Line, showXY},
    {"HELP", Test::FirstWord, help},
    {"HIDE", Test::FirstWord, hidePanels},
    {"HIDETURTLE", Test::Line, hideTurtle},
    {"HOME", Test::FirstWord, home},
    {"HOMEX", Test::FirstWord, homeX},
    {"HOMEXY", Test::FirstWord, homeXY},
    {"HOMEY", Test::FirstWord, homeY},
    {"HT", Test::Line, hideTurtle},
    {"LEFT", Test::FirstWord, turnLeft},
    {"LINE", Test::FirstWord, drawLine},
    {"LINERGB", Test::FirstWord, drawLineRGB},
    {"LINEWIDTH", Test::FirstWord, setLineWidth},
    {"LOAD", Test::FirstWord, load},
    {"LOADPICTURE", Test::FirstWord, loadPicture},
    {"LT", Test::FirstWord, turnLeft},
    {"LW", Test::FirstWord, setLineWidth},
    {"MESSAGE", Test::FirstWord, message},
    {"PD", Test::FirstWord, penDown},
    {"PE", Test::FirstWord, penErase},
    {"PEN", Test::Line, showPen},
    {"PENDOWN", Test::FirstWord, penDown},
    {"PENERASE", Test::FirstWord, penErase},
    {"PENREVERSE", Test::FirstWord, penReverse},
    {"PENUP", Test::FirstWord, penUp},
    {"POINT", Test::FirstWord, drawPoint},
    {"PRINT", Test::FirstWord, print},
    {"PRODUCT", Test::FirstWord, twoNumbers},
    {"PU", Test::FirstWord, penUp},
    {"PX", Test::FirstWord, penReverse},
    {"QUIT", Test::Line, quit},
    {"QUOTIENT", Test::FirstWord, twoNumbers},
    {"REFRESH", Test::FirstWord, refresh},
    {"REMAINDER", Test::FirstWord, twoNumbers},
    {"RESOLUTION", Test::FirstWord, setResolution},
    {"REXP", Test::FirstWord, showRelation},
    {"RIGHT", Test::FirstWord, turnRight},
    {"RT", Test::FirstWord, turnRight},
    {"SAVEPICTURE", Test::FirstWord, savePicture},
    {"SAYDEVELOPER", Test::Line, sayDeveloper},
    {"SETBG", Test::FirstWord, setBackgroundColor},
    {"SETPC", Test::FirstWord, setPenColor},
    {"SETX", Test::FirstWord, setX},
    {"SETXY", Test::FirstWord, setXY},
    {"SETY", Test::FirstWord, setY},
    {"SHOW", Test::FirstWord, showPanel},
    {"SHOWTURTLE", Test::Line, showTurtle},
    {"SLIDESHOW", Test::FirstWord, slideShow},
    {"SOUND", Test::Line, sound},
    {"SS", Test::Line, splitScreen},
    {"ST", Test::Line, showTurtle},
    {"STAMPCIRCLE", Test::FirstWord, stampCircle},
    {"STAMPOVAL", Test::FirstWord, stampOval},
    {"STAMPOVALRGB", Test::FirstWord, stampOvalRGB},
    {"STAMPRECT", Test::FirstWord, stampRect},
    {"STAMPRECTRGB", Test::FirstWord, stampRectRGB},
    {"SUM", Test::FirstWord, twoNumbers},
    {"TEXTBACKGROUND", Test::FirstWord, setTextBackgroundColor},
    {"TEXTCOLOR", Test::FirstWord, setTextColor},
    {"TEXTSIZE", Test::FirstWord, setTextSize},
    {"TS", Test::Line, textScreen},
    {"WAIT", Test::FirstWord, wait},
    {"WINDOW", Test::Line, windowMode},
    {"WRITE", Test::FirstWord, write},
    {"WRITERGB", Test::FirstWord, writeRgb},
    {"XCOR", Test::Line, showXcor},
    {"YCOR", Test::Line, showYcor},
});

// The check is made at compile time, so an entry added out of byte order stops the build instead
// of silently breaking findKeyword's binary search.
static_assert(std::ranges::is_sorted(kKeywords, {}, &Keyword::word), "keywords out of order");
// Two equal neighbours would mean one word listed twice, for instance once under each test. The
// sorted order makes any duplicate adjacent, so this finds it.
static_assert(std::ranges::adjacent_find(kKeywords, {}, &Keyword::word) == kKeywords.end(),
              "a word in two tests");

const Keyword* findKeyword(std::string_view word) {
    // lower_bound returns the first entry not less than the word, which may be a longer one: "FO"
    // lands on "FORWARD". That is why the exact comparison follows.
    const auto found = std::ranges::lower_bound(kKeywords, word, {}, &Keyword::word);
    return found != kKeywords.end() && found->word == word ? &*found : nullptr;
}

// The command word is the text before the first blank (the whole line when there is none) and
// the inputs are everything after that blank.
void splitLine(const std::string& line, CommandCall& call) {
    // Only the first blank splits. "FD  10" gives the word "FD" and the inputs " 10", which keep
    // the second blank.
    const auto blank = line.find(' ');
    if (blank == std::string::npos) {
        // With no blank, Arguments stays empty, which isMissing counts as missing input.
        call.FirstWord = line;
    } else {
        call.FirstWord.assign(line, 0, blank);
        call.Arguments.assign(line, blank + 1);
    }
    // The copy is taken before any handler's input steps rewrite Arguments.
    call.ArgumentsText = call.Arguments;
}

} // namespace

void Executor(Workbench& wb, std::string& CommandLine) {
    // Trimming comes first so that a leading blank cannot give an empty command word, and so the
    // line-word length test below compares the trimmed line.
    trimInPlace(CommandLine);
    // Each line gets a fresh CommandCall, so no word, inputs or value carry over from the line
    // before.
    CommandCall call(wb);
    splitLine(CommandLine, call);
    // Matching is byte for byte against the table's spelling, so a word spelled in other letters
    // finds nothing.
    const Keyword* keyword = findKeyword(call.FirstWord);
    // A line word followed by further text is no command.
    if (keyword != nullptr &&
        (keyword->test == Test::FirstWord || CommandLine.size() == call.FirstWord.size()))
        skipping([&] { keyword->run(call); });
    // Closing steps run after every line: matched or not, and also when the handler's step failed.
    closingSteps(wb);
}

void closingSteps(Workbench& wb) {
    DrawingState& st = wb.state;
    // Each closing step is skipped on its own, so a failure to redraw the turtle figure still lets
    // the title and the refresh run.
    skipping([&] { TurtlePos(wb, st.TurtleX, st.TurtleY, st.TurtleHeading); });
    if (st.DetailsOn) skipping([&] { TitleText(wb); });
    // The refresh comes last so the canvas shows both the new track and the turtle drawn just
    // before it.
    skipping([&] { wb.canvas->refresh(); });
}

} // namespace plovix
