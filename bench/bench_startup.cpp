// Start-up cost: building the main window and running its created handler, the
// welcome window closed as soon as its loop runs (its 1500 ms timer left out).
// BM_ProcessToMainWindowMapped starts the real program on the X display named
// by DISPLAY and times it until its main window is mapped, less the welcome time.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "app/globals.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/splash_window.h"
#include "bench_main.h"
#include "formats/gbk.h"
#include "options/feedback_window.h"
#include "platform/linux_platform.h"

namespace {

constexpr int kWelcomeMs = 1500;

// Linux services with the settings file in a folder of the benchmark's own.
class BenchSystem : public platform::LinuxSystem {
public:
    platform::FileName programDirectory() override { return folder.path(); }
    QTemporaryDir folder;
};

BenchSystem& benchSystem() {
    static BenchSystem system;
    return system;
}

void installServices() {
    static platform::LinuxDialogs dialogs;
    static platform::LinuxFiles files;
    static platform::LinuxShell shell;
    static platform::LinuxAppearance appearance;
    platform::install({&dialogs, &files, &benchSystem(), &shell, &appearance});
}

void writeSettings(const QString& text) {
    QFile file(benchSystem().folder.filePath(QStringLiteral("deploy.ynk")));
    if (text.isEmpty()) {
        file.remove();
        return;
    }
    if (file.open(QIODevice::WriteOnly)) file.write(formats::gbk::encode(text));
}

// Answers the welcome and feedback windows as soon as they run their loops; the
// feedback window opens after the main window shows, so the answers go on until
// the caller stops them.
QTimer* answerStartWindows() {
    auto* timer = new QTimer(qApp);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [] {
        if (auto* splash = widgets::findOpen<SplashWindow>()) splash->onCloseTimerTick();
        if (auto* feedback = widgets::findOpen<FeedbackWindow>()) feedback->onCloseButtonClicked();
    });
    timer->start();
    return timer;
}

void runStart(benchmark::State& state, const QString& settings) {
    installServices();
    for (auto _ : state) {
        state.PauseTiming();
        writeSettings(settings);
        app::initGlobals();
        state.ResumeTiming();

        QTimer* answers = answerStartWindows();
        MainWindow* main = app::openMainWindow();
        delete answers;
        QApplication::processEvents();  // first paint

        state.PauseTiming();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main && qobject_cast<widgets::FormWindow*>(w)) w->close();
        delete main;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::releaseGlobals();
        state.ResumeTiming();
    }
    state.SetLabel(QApplication::platformName().toStdString());
}

// First start: no settings file, the feedback window opens (and is answered).
void BM_MainWindowFirstStart(benchmark::State& state) {
    runStart(state, {});
}
BENCHMARK(BM_MainWindowFirstStart)->Unit(benchmark::kMillisecond);

// Later starts: stored path, style 3, minimised and on top.
void BM_MainWindowStartWithSettings(benchmark::State& state) {
    runStart(state, QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n[系统设置]\r\nXP风格=3\r\n"
                                   "启动时最小化=真\r\n总在最前=真\r\n"
                                   "[Tavelun]\r\n文件路径=/tmp/笔记.txt\r\n"));
}
BENCHMARK(BM_MainWindowStartWithSettings)->Unit(benchmark::kMillisecond);

bool mainWindowMapped() {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    xwininfo.waitForFinished();
    const QString tree = QString::fromUtf8(xwininfo.readAllStandardOutput());
    for (const QString& line : tree.split(u'\n')) {
        if (!line.contains(QLatin1String("\"Tavelun\": (\"tavelun\"")) ||
            !line.contains(QLatin1String("780x633")))
            continue;
        QProcess info;
        info.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-id"), line.trimmed().section(u' ', 0, 0)});
        info.waitForFinished();
        if (info.readAllStandardOutput().contains("IsViewable")) return true;
    }
    return false;
}

// The real program from exec to its main window on screen, welcome time taken off.
void BM_ProcessToMainWindowMapped(benchmark::State& state) {
    const QString binary = QCoreApplication::applicationDirPath() + QStringLiteral("/tavelun");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || !QFile::exists(binary)) {
        state.SkipWithError("needs DISPLAY (run under scripts/with-xvfb) and the built program");
        return;
    }
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("tavelun"));
    QFile::copy(binary, copy);
    QFile settings(folder.filePath(QStringLiteral("deploy.ynk")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(formats::gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n")));
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        program.start(copy, {});
        while (!mainWindowMapped() && clock.elapsed() < 20000) {
        }
        const double seconds = (clock.nsecsElapsed() / 1e9) - kWelcomeMs / 1000.0;
        state.SetIterationTime(seconds);
        program.kill();
        program.waitForFinished();
    }
}
BENCHMARK(BM_ProcessToMainWindowMapped)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithWindows(argc, argv);
}
