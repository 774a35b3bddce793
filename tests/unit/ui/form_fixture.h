// The real main window over a 1024 x 768 screen with scripted dialogs, shown.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include "ui/form1.h"

namespace plovix::test {

class FormTest : public testing::Test {
protected:
    FormTest() {
        form.show();
        QApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    Form1 form{dialogs, 15360, 11520, "/app"};
    Workbench& wb = form.workbench();
    DrawingState& state = form.drawingState();
};

} // namespace plovix::test
