// The real dialogs: Qt's message box, input box and file dialogs, the beep and the pause.
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <chrono>
#include <thread>

#include "ui/toolkit/dialogs.h"

namespace plovix {

namespace {

// When no window of the application is active this is null, and the dialog then has no parent.
QWidget* dialogParent() {
    return QApplication::activeWindow();
}

// An empty title falls back to the application's title.
QString titleOrDefault(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(kApplicationTitle) : title);
}

} // namespace

MsgAnswer QtDialogs::messageBox(const std::string& prompt, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(titleOrDefault(title));
    box.setText(QString::fromStdString(prompt));
    // Any icon other than Information and Critical shows none.
    box.setIcon(icon == MsgIcon::Information ? QMessageBox::Information
                : icon == MsgIcon::Critical  ? QMessageBox::Critical
                                             : QMessageBox::NoIcon);
    switch (buttons) {
    case MsgButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    }
    // Modal: this blocks until the box is closed.
    box.exec();
    // After a close by Escape or the window's close button, clickedButton maps to no standard
    // button and falls to the default case.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Abort:
        return MsgAnswer::Abort;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    case QMessageBox::Ignore:
        return MsgAnswer::Ignore;
    default:
        break;
    }
    // Closed without a button: the box's own escape answer.
    return buttons == MsgButtons::YesNo              ? MsgAnswer::No
           : buttons == MsgButtons::AbortRetryIgnore ? MsgAnswer::Abort
                                                     : MsgAnswer::OK;
}

std::optional<std::string> QtDialogs::askText(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(dialogParent(), titleOrDefault(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    // Cancel gives nullopt, so that an accepted empty answer still comes back as an empty string.
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

std::string QtDialogs::fileDialog(FileDialogKind kind, const std::string& title) {
    const QString caption = QString::fromStdString(title);
    // On cancel Qt returns an empty path, so the caller receives "".
    const QString path = kind == FileDialogKind::Open ? QFileDialog::getOpenFileName(dialogParent(), caption)
                                                      : QFileDialog::getSaveFileName(dialogParent(), caption);
    return path.toStdString();
}

void QtDialogs::beep() {
    QApplication::beep();
}

void QtDialogs::sleep(std::int32_t milliseconds) {
    // What was drawn reaches the screen first; then the whole program waits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // The sleep blocks the GUI thread, so no events are handled during it. Zero or a negative
    // value does not wait.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace plovix
