#pragma once
// The entry point of the benchmarks that build windows: an application with the
// program's resources and font substitutions, then every benchmark asked for.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/fonts.h"
#include "resources/resources.h"

namespace bench {

inline int runWithWindows(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    resources::initResources();
    platform::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
