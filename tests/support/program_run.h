#pragma once
// The real program, started from a private copy in a temporary folder so that
// its settings file beside it belongs to this run alone.

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

#include "support/x_session.h"

namespace testing_support {

class ProgramRun {
public:
    // Starts the binary named by TAVELUN_BINARY; `settings` (GBK bytes), when
    // not empty, is put in place as its settings file first.
    explicit ProgramRun(const QByteArray& settings = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool started() const { return process_.state() == QProcess::Running; }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QByteArray settingsFile() const;
    QString errorOutput();

    static inline const QString kWindowClass = QStringLiteral("tavelun");

private:
    QTemporaryDir folder_;
    QProcess process_;
};

// "设置" > "记事选项..." from the title strip of the program's main window; the
// options window, once it shows.
std::optional<XWindow> openOptionsWindow(const XWindow& mainWindow);

}  // namespace testing_support
