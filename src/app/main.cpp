// Plovix's entry point: the application and its main window.
#include <QApplication>

#include "ui/form1.h"
#include "ui/toolkit/units.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plovix::QtDialogs dialogs;
    plovix::Form1 form(dialogs, plovix::screenWidthTwips(), plovix::screenHeightTwips(),
                       QCoreApplication::applicationDirPath().toStdString());
    form.show();
    return QApplication::exec();
}
