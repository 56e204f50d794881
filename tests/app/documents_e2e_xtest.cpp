// The real program on a real screen: open a GBK file through the "文件" menu, edit
// it, save it with Ctrl+B, and check the bytes on disk and the settings file.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/gbk.h"

namespace {

QString xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Polls until the condition holds or the deadline passes.
bool eventually(const std::function<bool()>& condition, int deadlineMs = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < deadlineMs) {
        if (condition()) return true;
        QTest::qWait(50);
    }
    return condition();
}

QString visibleWindow(const QString& title) {
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)})
        .section(u'\n', 0, 0);
}

QPoint windowPlace(const QString& id) {
    QPoint at;
    const QString shell =
        xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    for (const QString& line : shell.split(u'\n')) {
        if (line.startsWith(QLatin1String("X="))) at.setX(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y="))) at.setY(line.mid(2).toInt());
    }
    return at;
}

void clickAt(QPoint p) {
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DocumentsEndToEnd, OpenEditSaveThroughTheFileMenu) {
    const QString binary = qEnvironmentVariable("TAVELUN_BINARY");
    ASSERT_FALSE(binary.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("tavelun"));
    ASSERT_TRUE(QFile::copy(binary, program));
    const QString settings = dir.filePath(QStringLiteral("deploy.ynk"));
    {
        QFile f(settings);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gbk::encode(QStringLiteral("[建议窗口]\r\n确定=Brackwell\r\n")));
    }
    const QString document = dir.filePath(QStringLiteral("note.txt"));
    const QByteArray original =
        gbk::encode(QStringLiteral("中文第一行\r\nsecond line\nthird")) + QByteArray("\x80", 1);
    {
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }

    QProcess app;
    app.setWorkingDirectory(dir.path());
    app.start(program, {});
    ASSERT_TRUE(app.waitForStarted());

    QString main;
    ASSERT_TRUE(
        eventually([&] { return !(main = visibleWindow(QStringLiteral("Tavelun"))).isEmpty(); }));
    const QPoint origin = windowPlace(main);

    // "文件" menu from its title-strip button, then "打开&D" by its access letter.
    QString dialog;
    ASSERT_TRUE(eventually([&] {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
        clickAt(origin + QPoint(140, 12));
        QTest::qWait(300);
        xdotool({QStringLiteral("key"), QStringLiteral("d")});
        return eventually(
            [&] { return !(dialog = visibleWindow(QStringLiteral("打开"))).isEmpty(); }, 2000);
    }));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), document});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    const QByteArray storedPath = gbk::encode(QStringLiteral("文件路径=") + document);
    ASSERT_TRUE(eventually([&] { return readAll(settings).contains(storedPath); }));

    // Type at the end of the text and save with Ctrl+B.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), main});
    clickAt(origin + QPoint(400, 300));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+End")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
             QStringLiteral("XYZ")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+b")});
    const QByteArray expected = original + "XYZ";
    EXPECT_TRUE(eventually([&] { return readAll(document) == expected; }))
        << readAll(document).toHex(' ').toStdString();

    const QByteArray stored = readAll(settings);
    EXPECT_TRUE(stored.contains(gbk::encode(QStringLiteral("初始目录=") + document)));
    EXPECT_TRUE(stored.contains(storedPath));

    // Nothing is left unsaved: the close button ends the program.
    clickAt(origin + QPoint(761, 10));
    EXPECT_TRUE(eventually([&] { return app.state() == QProcess::NotRunning; }));
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

}  // namespace
