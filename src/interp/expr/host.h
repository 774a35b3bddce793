// What the language layers need of the window around them, and nothing more.
#pragma once

#include <string>
#include <vector>

namespace plovix {

enum class MsgButtons { OK, YesNo, AbortRetryIgnore };
enum class MsgIcon { None, Information, Critical };
enum class MsgAnswer { OK, Yes, No, Abort, Retry, Ignore, Cancel };

// The language runtime (expression and program layers) reaches the window only through this
// interface: the window implements it, tests use a recording stand-in. No Qt type crosses it.
class Host {
public:
    virtual ~Host() = default;

    // Turtle position and scale, read by XCOR and YCOR inside expressions.
    virtual double turtleX() const = 0; // twips from the canvas's left edge
    virtual double turtleY() const = 0; // twips from the canvas's top edge, y downward
    virtual double resolution() const = 0;
    // Outer size of the main window (which covers the screen), in twips.
    virtual double windowWidth() const = 0;
    virtual double windowHeight() const = 0;

    // A modal message box; the title is never empty here (callers pass "Plovix" when the
    // system gives none). Returns the button pressed.
    virtual MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title) = 0;

    // The program editor's text (`Text2`), lines separated by CR LF.
    virtual std::string editorText() const = 0;
    virtual void setEditorText(const std::string& text) = 0;
    // Appends to the editor's text without rewriting what it holds, which a long text makes slow.
    virtual void appendEditorText(const std::string& text) = 0;
    // Whether the editor's text ends in a line with no line break after it (an empty text does
    // not), told without reading the whole text.
    virtual bool editorEndsInOpenLine() const = 0;

    // The Diagnosis read-outs: each list is replaced as a whole by the rows given.
    virtual void setList1(const std::vector<std::string>& rows) = 0; // "Intermediate Contents"
    virtual void setList2(const std::vector<std::string>& rows) = 0; // "Variables"
    virtual void setList3(const std::vector<std::string>& rows) = 0; // "Procedures"
    virtual void setLabel17(const std::string& text) = 0;            // REPEAT counter name
    virtual void setLabel18(const std::string& text) = 0;            // REPEAT label name
    virtual void setLabel19(const std::string& text) = 0;            // control string
    // Appends one row to the history list `List4`.
    virtual void addHistoryRow(const std::string& row) = 0;

    // A path as the user wrote it (Windows habits: "\" separators, any letter case) made into
    // one that this file system can open.
    virtual std::string nativePath(const std::string& userPath) const = 0;

    // Hands one primitive command line to the dispatcher, which trims it in place.
    virtual void execute(std::string& commandLine) = 0;

    // Called by the runner between program lines: lets the window catch up and reports whether
    // the user asked the running line to stop (Esc).
    virtual bool pollStop() = 0;
};

} // namespace plovix
