// Test entry point: the ui tests use real controls, which need a QApplication.
#include "qt_test_main.h"

int main(int argc, char** argv) {
    return plovix::test::runQtTests(argc, argv);
}
