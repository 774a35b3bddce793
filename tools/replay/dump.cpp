// `dump`: turtle, state, vars, store, control, caption, focus, canvas, and controls by name.
#include "dump.h"

#include "expr/number_text.h"

namespace plovix::replay {

namespace {

// Flags print as 1 or 0, so state lines and control fields of the Flag kind compare as plain text
// in a transcript.
std::string flag(bool value) {
    return value ? "1" : "0";
}

// Builds one line "NAME field=value ..." and then one "row I TEXT" line for each entry of every
// Rows field, numbered from 1. With no fields asked, every name from fieldNames() is printed in
// that order. For example, a Rows field holding a and b puts "=2" in the summary line and is
// followed by row 1 and row 2 lines.
std::vector<std::string> controlLines(const Control& control, const std::vector<Word>& asked) {
    std::vector<std::string> names;
    for (const Word& word : asked)
        names.push_back(word.text);
    if (names.empty()) names = control.fieldNames();
    std::string line = control.name();
    std::vector<std::string> rows;
    for (const std::string& name : names) {
        const std::optional<FieldValue> value = control.field(name);
        // An unknown field throws before anything is returned, so no partial line is printed;
        // Session::play turns the throw into an "error: ..." transcript line.
        if (!value) throw ActionError(control.name() + " has no field " + name);
        line += " " + name + "=";
        switch (value->kind) {
        case FieldValue::Kind::Number:
            line += number(value->number);
            break;
        case FieldValue::Kind::Text:
            line += quoteText(value->text);
            break;
        case FieldValue::Kind::Color:
            line += formatColor(value->color);
            break;
        case FieldValue::Kind::Flag:
            line += flag(value->flag);
            break;
        case FieldValue::Kind::Rows:
            // The summary line shows only how many rows there are; the rows themselves follow as
            // separate lines.
            line += number(static_cast<double>(value->rows.size()));
            for (std::size_t i = 0; i < value->rows.size(); ++i)
                rows.push_back("row " + std::to_string(i + 1) + " " + quoteText(value->rows[i]));
            break;
        }
    }
    // Row lines come after the summary line in the order the Rows fields were asked; each field's
    // rows are numbered from 1 again.
    std::vector<std::string> lines{line};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

// Entries of a table from its first slot up to, not including, the first empty one.
template <class Table> std::vector<std::string> tableLines(const Table& table, const std::string& prefix) {
    std::vector<std::string> lines;
    // Table::first and Table::last bound the loop inclusively, and the loop stops at the first
    // empty slot, so any entry after a gap is never shown.
    for (int i = Table::first; i <= Table::last && !table[i].empty(); ++i)
        lines.push_back(prefix + " " + std::to_string(i) + " " + quoteText(table[i]));
    return lines;
}

} // namespace

// Every number in a dump passes through plainForm, so changing that form changes every transcript.
std::string number(double value) {
    return plainForm(value);
}

std::vector<std::string> dumpLines(Form1& form, const std::string& what, const std::vector<Word>& fields) {
    const DrawingState& st = form.drawingState();
    const Interpreter& interp = form.interpreter();
    Window& window = form.window();
    // State names are matched only when no field names follow, so "dump turtle X" skips these and
    // looks for a control named turtle.
    if (fields.empty()) {
        if (what == "turtle")
            return {"turtle x=" + number(st.TurtleX) + " y=" + number(st.TurtleY) +
                    " heading=" + number(st.TurtleHeading)};
        if (what == "state")
            return {"state pen=" + number(st.PenState) + " color=" + number(st.PenColor) +
                    " bg=" + number(st.BGColor) + " boundary=" + number(st.BoundaryMode) +
                    " resolution=" + number(st.Resolution) + " details=" + flag(st.DetailsOn) +
                    " file=" + quoteText(st.CurrentFileName) + " slides=" + quoteText(st.SlideShowPath)};
        if (what == "vars") return tableLines(interp.VariableArray, "var");
        if (what == "store") return tableLines(interp.FileDataArray, "line");
        if (what == "control") return {"control " + quoteText(interp.ControlString)};
        if (what == "caption") return {"caption " + quoteText(window.caption())};
        if (what == "focus") {
            const Control* focus = window.focusedControl();
            return {"focus " + (focus != nullptr ? focus->name() : std::string("none"))};
        }
        if (what == "canvas") {
            const Canvas& c = *form.workbench().canvas;
            return {"canvas fore=" + formatColor(c.foreColor()) + " back=" + formatColor(c.backColor()) +
                    " width=" + number(c.drawWidth()) + " mode=" + number(c.drawMode()) +
                    " fill=" + formatColor(c.fillColor()) + " fillstyle=" + number(c.fillStyle()) +
                    " fontsize=" + number(c.font().size)};
        }
    }
    // Any other name, or a state name given with fields, is looked up as a control; an unknown one
    // is an action error.
    const Control* control = window.find(what);
    if (control == nullptr) throw ActionError("no control " + what);
    return controlLines(*control, fields);
}

} // namespace plovix::replay
