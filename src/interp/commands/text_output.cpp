// The text output commands: a quoted text or an expression's value shown in a message box, written
// on the canvas or appended to the history list; WRITERGB's text at a user point in a colour of
// its own; and the value of a one-word expression line.
#include "commands/text_output.h"

#include "commands/command_values.h"
#include "expr/evaluator.h"
#include "expr/failure.h"
#include "expr/number_text.h"
#include "expr/text_utils.h"

namespace plovix {

namespace {

// What MESSAGE, WRITE and PRINT show: the quoted text, or the expression's value in its padded
// form (0 when the evaluation fails). nullopt for quoted text too short to cut: the command then
// does nothing.
std::optional<std::string> shownText(CommandCall& call) {
    if (isQuotedText(call.Arguments)) return cutQuotedText(call.Arguments);
    evaluateArguments(call);
    return paddedForm(call.value);
}

// The canvas's text position at the turtle, each axis set on its own.
void textPositionAtTurtle(CommandCall& call) {
    Canvas& canvas = *call.wb.canvas;
    skipping([&] { canvas.setCurrentX(toSingle(call.st.TurtleX)); });
    skipping([&] { canvas.setCurrentY(toSingle(call.st.TurtleY)); });
}

} // namespace

bool isQuotedText(std::string_view input) {
    const auto first = input.find_first_not_of(' ');
    return first != std::string_view::npos && input[first] == '"' && input.back() == '"';
}

std::optional<std::string> cutQuotedText(std::string_view input) {
    if (input.size() < 2) return std::nullopt;
    return std::string(input.substr(1, input.size() - 2));
}

void message(CommandCall& call) {
    if (const auto text = shownText(call)) showMessage(call.wb, *text);
}

void write(CommandCall& call) {
    textPositionAtTurtle(call);
    // The pen state is not asked: the text is written also with the pen up.
    if (const auto text = shownText(call)) call.wb.canvas->print(*text);
}

void print(CommandCall& call) {
    if (const auto text = shownText(call)) call.wb.List4->addItem("?" + *text);
}

void writeRgb(CommandCall& call) {
    Workbench& wb = call.wb;
    Canvas& canvas = *wb.canvas;
    textPositionAtTurtle(call);

    // The outer two characters, whatever they are, enclose the text and the parameters.
    const std::string& input = call.Arguments;
    const std::string enclosed = input.size() < 2 ? std::string() : input.substr(1, input.size() - 2);
    const auto comma = enclosed.rfind(',');
    std::string parameters = comma == std::string::npos ? enclosed : enclosed.substr(comma + 1);
    double values[4] = {0, 0, 0, 0};
    for (int n = 1; n <= 4; ++n) {
        std::string word;
        skipping([&] { word = GiveWord(parameters, n); });
        values[n - 1] = evaluateInput(wb, word);
    }
    const auto [color, x, y, size] = values;

    // The origin is the centre of the canvas itself, which moves with the screen layouts.
    const double resolution = call.st.Resolution;
    skipping([&] { canvas.setCurrentX(toSingle(wb.Picture1->width() / 2 + x * resolution)); });
    skipping([&] { canvas.setCurrentY(toSingle(wb.Picture1->height() / 2 - y * resolution)); });
    skipping([&] { canvas.setFontSize(toSingle(size)); });

    // Without a comma the text cannot be cut: an empty line is printed.
    const std::string text = comma == std::string::npos ? std::string() : enclosed.substr(0, comma);
    const ColorValue saved = canvas.foreColor();
    skipping([&] { canvas.setForeColor(toWhole32(color)); });
    skipping([&] { canvas.print(text); });
    canvas.setForeColor(saved);
}

void showArithmetic(CommandCall& call) {
    substituteInput(call.wb, call.Arguments);
    double value = 0;
    // A failing evaluation shows no box at all.
    if (skipping([&] { value = ArithmeticEvaluator(call.Arguments); }))
        showMessage(call.wb, "Result: " + paddedForm(value));
}

void showRelation(CommandCall& call) {
    substituteInput(call.wb, call.Arguments);
    bool holds = false;
    if (skipping([&] { holds = RelationEvaluator(call.Arguments); }))
        showMessage(call.wb, std::string("Result: ") + (holds ? "True" : "False"));
}

} // namespace plovix
