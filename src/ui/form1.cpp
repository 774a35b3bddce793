// The main window: construction, start-up, showing, and the window-level event handlers.
#include "ui/form1.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include "expr/failure.h"
#include "ui/console.h"

// The pictures compiled into this static library register themselves only when asked.
static void initAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace plovix {

namespace {

constexpr const char* kActionFailed =
    "The last action failed and was stopped. The program and the editor's text are kept.";

// Tells the main window when its outer frame may have changed (a window manager adds the frame
// only after the window is shown).
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(Form1& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) form_.fitToFrame();
        return QObject::eventFilter(watched, event);
    }

private:
    Form1& form_;
};

} // namespace

Form1::Form1(Dialogs& dialogs, float screenWidth, float screenHeight, std::string appPath)
    : dialogs_(dialogs), guardedDialogs_(dialogs, runGuard_), interp_(*this),
      wb_(interp_, state_, guardedDialogs_), appPath_(std::move(appPath)) {
    initAssets();
    // Qt's raster engine hands fills of a few dozen rows to the global thread pool; for the small
    // shapes that the canvas draws line by line, waking threads costs far more than filling.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    startupPicture_ = Picture(QImage(":/plovix/startup.png"));
    wb_.screenWidth = screenWidth;
    wb_.screenHeight = screenHeight;
    buildControlTree();
    runGuard_.setWindow(window().widget());
    connectEvents();
    Form_Load();
    frameWatcher_ = std::make_unique<FrameWatcher>(*this);
    window().widget()->installEventFilter(frameWatcher_.get());
}

Form1::~Form1() {
    window().widget()->removeEventFilter(frameWatcher_.get());
    // Children before their containers, the window last.
    while (!controls_.empty())
        controls_.pop_back();
}

void Form1::show() {
    window().show();
}

void Form1::connectEvents() {
    Workbench& w = wb_;
    w.Form1->onDragOver = [this](Control&, float, float, int) { Form_DragOver(); };
    w.Form1->onKeyDown = [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    w.Image1->onClick = [this] { Image1_Click(); };
    w.Timer2->onTick = [this] { Timer2_Timer(); };
    // The palette and the sliders.
    for (int i = 0; i < 16; ++i) {
        Label& swatch = *w.Label13[static_cast<std::size_t>(i)];
        swatch.onMouseDown = [this, i](int button, int shift, float x, float y) {
            Label13_MouseDown(i, button, shift, x, y);
        };
        swatch.onMouseMove = [this, i](int button, int shift, float x, float y) {
            Label13_MouseMove(i, button, shift, x, y);
        };
    }
    w.Label14->onClick = [this] { Label14_Click(); };
    w.Label14->onMouseMove = [this](int button, int shift, float x, float y) {
        Label14_MouseMove(button, shift, x, y);
    };
    w.Picture2->onMouseMove = [this](int button, int shift, float x, float y) {
        Picture2_MouseMove(button, shift, x, y);
    };
    w.Picture1->onDragDrop = [this](Control& source, float x, float y) { Picture1_DragDrop(source, x, y); };
    w.Command3->onClick = [this] { Command3_Click(1); };
    w.Command4->onClick = [this] { Command4_Click(); };
    w.Command5->onClick = [this] { Command5_Click(); };
    for (int i = 0; i < 3; ++i) {
        w.HScroll1[static_cast<std::size_t>(i)]->onChange = [this, i] { HScroll1_Change(i); };
        w.HScroll2[static_cast<std::size_t>(i)]->onChange = [this, i] { HScroll2_Change(i); };
    }
    // The Diagnosis panel.
    w.Command2->onClick = [this] { Command2_Click(); };
    w.Check1->onClick = [this] { Check1_Click(); };
    w.Command1->onClick = [this] { Command1_Click(); };
    w.Timer3->onTick = [this] { Timer3_Timer(); };
    w.Timer4->onTick = [this] { Timer4_Timer(); };
    w.Text3->onChange = [this] { Text3_Change(); };
    w.Text4->onChange = [this] { Text4_Change(); };
    for (int i = 0; i < 5; ++i)
        w.Text1[static_cast<std::size_t>(i)]->onKeyDown = [this, i](int keyCode, int shift) {
            Text1_KeyDown(i, keyCode, shift);
        };
    w.List4->onKeyDown = [this](int keyCode, int shift) { List4_KeyDown(keyCode, shift); };
    w.Picture1->onKeyDown = [this](int keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
    w.Picture1->onClick = [this] { Picture1_Click(); };
    w.Picture1->onMouseMove = [this](int button, int shift, float x, float y) {
        Picture1_MouseMove(button, shift, x, y);
    };
    w.File1->onMouseDown = [this](int button, int shift, float x, float y) {
        File1_MouseDown(button, shift, x, y);
    };
    w.File1->onKeyDown = [this](int keyCode, int shift) { File1_KeyDown(keyCode, shift); };
    w.RichTextBox1->onKeyDown = [this](int keyCode, int shift) { RichTextBox1_KeyDown(keyCode, shift); };
    w.Text2->onKeyDown = [this](int keyCode, int shift) { Text2_KeyDown(keyCode, shift); };
    w.Form1->onActionFailed = [this] { actionFailed(); };
}

void Form1::actionFailed() {
    messageBox(kActionFailed, MsgButtons::OK, MsgIcon::None, kApplicationTitle);
}

void Form1::Form_DragOver() {
    skipping([&] { window().setLeft(0); });
    skipping([&] { window().setTop(0); });
}

void Form1::Form_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode != fkey::F2) return; // back to the split screen, the focus left alone
    skipping([&] { wb_.Picture1->setHeight(window().height() - wb_.Picture3->height()); });
    skipping([&] { wb_.Picture3->setVisible(true); });
    skipping([&] { wb_.Text2->setVisible(false); });
}

void Form1::Image1_Click() {
    Form_DragOver();
}

void Form1::Timer2_Timer() {
    // With the console panel hidden the box cannot take the focus; the timer stops all the same.
    skipping([&] { wb_.Text1[0]->setFocus(); });
    wb_.Timer2->setEnabled(false);
}

} // namespace plovix
