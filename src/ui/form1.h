// The main window `Form1`: owns the shared state and the control tree, runs start-up, implements
// the language's window interface, and handles the window-level events.
#pragma once

#include <QTime>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/drawing_state.h"
#include "commands/workbench.h"
#include "expr/host.h"
#include "program/interpreter.h"
#include "ui/run_guard.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/picture.h"

class QObject;

namespace plovix {

class Form1 : public Host {
public:
    // Builds the window over a screen of screenWidth x screenHeight twips and runs its load event
    // (`Form_Load`). appPath is the program's own folder; dialogs are real or scripted.
    Form1(Dialogs& dialogs, float screenWidth, float screenHeight, std::string appPath);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Shows the window; the focus timer then puts the cursor into the first command box.
    void show();

    Window& window() { return *wb_.Form1; }
    Workbench& workbench() { return wb_; }
    Interpreter& interpreter() { return interp_; }
    DrawingState& drawingState() { return state_; }
    Dialogs& dialogs() { return dialogs_; }
    // Repaints and Esc while a typed line runs.
    RunGuard& runGuard() { return runGuard_; }

    // The time of day that the clock reads; the system clock unless a script fixes it.
    std::function<QTime()> timeOfDay = [] { return QTime::currentTime(); };

    // Host
    double turtleX() const override { return state_.TurtleX; }
    double turtleY() const override { return state_.TurtleY; }
    double resolution() const override { return state_.Resolution; }
    double windowWidth() const override;
    double windowHeight() const override;
    MsgAnswer messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    std::string editorText() const override;
    void setEditorText(const std::string& text) override;
    void appendEditorText(const std::string& text) override;
    bool editorEndsInOpenLine() const override;
    void setList1(const std::vector<std::string>& rows) override;
    void setList2(const std::vector<std::string>& rows) override;
    void setList3(const std::vector<std::string>& rows) override;
    void setLabel17(const std::string& text) override;
    void setLabel18(const std::string& text) override;
    void setLabel19(const std::string& text) override;
    void addHistoryRow(const std::string& row) override;
    std::string nativePath(const std::string& userPath) const override;
    void execute(std::string& commandLine) override;
    bool pollStop() override;

    // Start-up (start_up.cpp).
    void Form_Load();
    void DefaultValue();
    void InitialGraphicsScreen();

    // Window-level events.
    void Form_DragOver();
    void Form_KeyDown(int KeyCode, int Shift);
    void Image1_Click();
    // After an action whose handlers threw: tells the user, in a plain OK box.
    void actionFailed();
    void Timer2_Timer();

    // The colour palette and the colour sliders (palette.cpp).
    void Label13_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Label13_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label14_Click();
    void Label14_MouseMove(int Button, int Shift, float X, float Y);
    void Picture2_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_DragDrop(Control& Source, float X, float Y);
    void Command3_Click(int Index);
    void Command4_Click();
    void Command5_Click();
    void HScroll1_Change(int Index);
    void HScroll2_Change(int Index);
    // The Diagnosis panel (diagnosis_panel.cpp); start-up runs the settings boxes' changes.
    void Command2_Click();
    void Check1_Click();
    void Command1_Click();
    void Text3_Change();
    void Text4_Change();

    // The console (console.cpp).
    void Text1_KeyDown(int Index, int KeyCode, int Shift);
    void List4_KeyDown(int KeyCode, int Shift);
    void Picture1_KeyDown(int KeyCode, int Shift);
    void Picture1_Click();
    // The program editor (editor.cpp).
    void Text2_KeyDown(int KeyCode, int Shift);
    // The help viewer (help_viewer.cpp).
    void File1_MouseDown(int Button, int Shift, float X, float Y);
    void File1_KeyDown(int KeyCode, int Shift);
    void RichTextBox1_KeyDown(int KeyCode, int Shift);
    // The slide-show tick and the clock (timers.cpp); the canvas's mouse read-out
    // (mouse_readout.cpp).
    void Timer3_Timer();
    void Timer4_Timer();
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);

    // The space that the window's frame takes below the console panel and the editor: the outer
    // height less the height of the window's own surface, in twips.
    float frameAllowance() const;
    // Places the console panel and the editor again when the frame has changed since start-up
    // placed them (a window manager adds it only once the window is shown).
    void fitToFrame();

private:
    // control_tree.cpp
    void buildControlTree();
    template <class T, class... Args> T& make(Args&&... args);
    // form1.cpp: every control's events to their handlers.
    void connectEvents();
    // console.cpp: a fixed line for the dispatcher, the keys shared by the console's controls,
    // the load dialog, and a typed line run to its end.
    void runCommand(std::string line);
    void layoutKeys(int KeyCode);
    void loadDialog();
    void runTypedLine(std::string& line);
    // editor.cpp: F2's re-reading of the program and F10's save as.
    void rereadProgram();
    void saveProgramAs();
    // palette.cpp: the swatch under the mouse shows without its border.
    void markSwatch(int Index);
    // help_viewer.cpp: Esc's hiding of the viewer and its topic list, and F11's save.
    void hideHelpViewer();
    void saveForHelp();

    Dialogs& dialogs_;
    RunGuard runGuard_;
    GuardedDialogs guardedDialogs_; // what the commands use: WAIT pauses through the guard
    DrawingState state_;
    Interpreter interp_;
    Workbench wb_;
    std::vector<std::unique_ptr<Control>> controls_; // in creation order: containers first
    std::unique_ptr<CommonDialog> commonDialog_;
    std::unique_ptr<QObject> frameWatcher_;
    std::string appPath_;
    Picture startupPicture_;
    float allowanceUsed_ = 0; // the frame allowance that the layout was made with
    // Where the palette was last grabbed, in twips from its top-left corner.
    float DragX = 0;
    std::int16_t DragY = 0;
    // The axes as the "Co-ordinates" box last set them; SHOW GRID and HIDE leave it as it is.
    bool AxesShown = false;
    // The slide-show tick's own state for the whole run: the number of the last slide shown, and
    // the file name of the slide being loaded.
    std::int16_t SlideNumber = 0;
    std::string SlideFileName;
    // The Variables list's rows until they are shown: a loop refills them on every MAKE, and
    // copying into the same rows reuses their storage.
    std::vector<std::string> variableRows_;
};

} // namespace plovix
