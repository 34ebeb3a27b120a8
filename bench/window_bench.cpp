// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the desktop window: from creating the main window (bitmaps loaded, KESH 1 opened
// from the command line, the window shown) to the first painted frame of the board. Drawn off
// screen, where the desktop library is built.
#include <benchmark/benchmark.h>

#ifdef VASKORR_BENCH_BOARD_ART
#include <QApplication>
#include <QFile>

#include "main_window.h"

namespace {

// One application for every window the benchmark opens; it lives until the program ends.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vaskorr-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    ensureApplication();
    const QString folder = VASKORR_BENCH_BOARD_ART;
    const std::string map = (folder + "/maps/11.map").toStdString();
    if (!QFile::exists(folder + "/maps/11.map")) {
        state.SkipWithError("maps/11.map is not built");
        return;
    }
    for (auto _ : state) {
        vaskorr::ui::MainWindow window(folder, 1);
        QString artError;
        std::string mapError;
        if (!window.loadArt(artError) || !window.formLoad(map, mapError)) {
            state.SkipWithError("the window could not start");
            return;
        }
        window.show();
        while (!window.firstFramePainted()) QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
#endif
