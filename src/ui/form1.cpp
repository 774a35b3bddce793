// The main window: construction, start-up, showing, and the window-level event handlers.
#include "ui/form1.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include "expr/failure.h"
#include "expr/number_text.h"
#include "ui/console.h"

// The pictures compiled into this static library register themselves only when asked.
static void initAssets() {
    Q_INIT_RESOURCE(assets);
}

namespace plovix {

namespace {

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

void Form1::Text3_Change() {
    state_.Resolution = numericPrefix(wb_.Text3->text());
}

void Form1::Text4_Change() {
    const double width = numericPrefix(wb_.Text4->text());
    // A width that is no 16-bit whole number, or that the canvas refuses (0), keeps the old one.
    if (width > 0) skipping([&] { wb_.canvas->setDrawWidth(toWhole16(width)); });
}

} // namespace plovix
