// Test entry: a QApplication (offscreen unless the run sets a platform) with the
// program's font substitutions, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "resources/resources.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery, run outside the tests' environment)
    // needs no application, which would make a runtime folder in /tmp.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    resources::initResources();
    return RUN_ALL_TESTS();
}
