// The entry point of test binaries whose tests need a QApplication (offscreen platform).
#pragma once

#include <QApplication>
#include <gtest/gtest.h>

namespace plovix::test {

inline int runQtTests(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace plovix::test
