// Media start-up: from the MP3 window's "播放" to the sound rolling (the player
// playing with its data buffered), and from the video window's open to the
// first frame of a 720p clip in the video sink; each against a bare
// QMediaPlayer doing the same on the same file. Without a sound device
// GStreamer plays into its silent sink. The files are made at start with
// gst-launch-1.0 (gstreamer1.0-tools).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoSink>
#include <QVideoWidget>
#include <functional>

#include "app/globals.h"
#include "media/mp3_player_window.h"
#include "media/video_player_window.h"
#include "platform/linux_mp3_service.h"
#include "platform/linux_platform.h"
#include "platform/media_backend.h"
#include "widgets/media_player.h"

namespace {

// A function static, so every benchmark and the warm-up in main share one folder. The folder and
// its files go away at process exit.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QString makeFile(const QString& name, const QString& pipeline) {
    const QString path = folder().filePath(name);
    // A file that already exists is reused, so gst-launch runs at most once per name in a run.
    if (QFile::exists(path)) return path;
    QStringList args = {QStringLiteral("-q")};
    // The pipeline is split on spaces, so no element or property value may contain a space.
    args += pipeline.split(u' ', Qt::SkipEmptyParts);
    // Ends the pipeline with a filesink, so the encoded stream is written to the path.
    args << QStringLiteral("!") << QStringLiteral("filesink") << QStringLiteral("location=") + path;
    QProcess::execute(QStringLiteral("gst-launch-1.0"), args);
    return path;
}

QString mp3File() {
    return makeFile(QStringLiteral("tone.mp3"),
                    QStringLiteral("audiotestsrc num-buffers=200 ! audio/x-raw,rate=44100 ! "
                                   "lamemp3enc bitrate=128"));
}

QString clip720() {
    return makeFile(QStringLiteral("bars720.webm"),
                    QStringLiteral("videotestsrc num-buffers=90 pattern=smpte ! "
                                   "video/x-raw,width=1280,height=720,framerate=30/1 ! "
                                   "vp8enc deadline=1 ! webmmux"));
}

// Runs the event loop until done() holds (checked whenever anything happens,
// and at least every millisecond); false after 10 s.
bool runUntil(const std::function<bool()>& done) {
    // Between checks a nested event loop runs for 1 ms. Timers and signals are processed there,
    // and the deadline is 10 000 ms.
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 10000) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A null player counts as not rolling, so the service's player can be polled before it exists.
bool rolling(const QMediaPlayer* p) {
    return p && p->playbackState() == QMediaPlayer::PlayingState &&
           p->mediaStatus() == QMediaPlayer::BufferedMedia;
}

// The open dialog answers with the clip at once.
class ClipDialogs : public platform::LinuxDialogs {
public:
    // Answers as if the user chose the clip. The parent is ignored.
    bool showFileDialog(platform::FileDialogRequest& request, QWidget*) override {
        request.fileName = clip720();
        return true;
    }
};

void BM_Mp3PlayToSound_Ours(benchmark::State& state) {
    platform::LinuxMp3Service service;
    // installService returns the service it replaces, which is put back at the end.
    platform::Mp3Service* previous = platform::installService<platform::Mp3Service>(&service);
    Mp3PlayerWindow window;
    window.fileNameBox->setText(mp3File());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        window.onPlayButtonClicked();
        if (!runUntil([&] { return rolling(service.player()); })) state.SkipWithError("no sound");
        // Manual time covers only the click until rolling. Stopping happens after the time is
        // recorded.
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        window.onStopButtonClicked();
    }
    platform::installService<platform::Mp3Service>(previous);
}
BENCHMARK(BM_Mp3PlayToSound_Ours)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_Mp3PlayToSound_BareQMediaPlayer(benchmark::State& state) {
    const QUrl url = QUrl::fromLocalFile(mp3File());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The player is built inside the timed span, so its construction counts against the
        // window's start-up.
        auto* player = new QMediaPlayer;
        // Parenting the output to the player means deleting the player removes it too.
        player->setAudioOutput(new QAudioOutput(player));
        player->setSource(url);
        player->play();
        if (!runUntil([&] { return rolling(player); })) state.SkipWithError("no sound");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        player->stop();
        delete player;
    }
}
BENCHMARK(BM_Mp3PlayToSound_BareQMediaPlayer)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_VideoOpenToFirstFrame_Ours(benchmark::State& state) {
    ClipDialogs dialogs;
    platform::LinuxFiles files;
    // Globals are set up after the platform services are installed. The window is deleted before
    // releaseGlobals, the reverse of this order.
    platform::install({&dialogs, &files, nullptr, nullptr, nullptr});
    app::initGlobals();
    auto* window = new VideoPlayerWindow;
    window->onCreated();
    window->show();
    int frames = 0;
    // Connected once, outside the loop. The count is reset at the start of each iteration, so any
    // frame ends the wait.
    QObject::connect(window->player->videoSink(), &QVideoSink::videoFrameChanged,
                     [&frames] { ++frames; });
    for (auto _ : state) {
        frames = 0;
        QElapsedTimer clock;
        clock.start();
        window->onOpenButtonClicked();
        if (!runUntil([&] { return frames > 0; })) state.SkipWithError("no frame");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        window->onStopButtonClicked();
    }
    delete window;
    app::releaseGlobals();
}
BENCHMARK(BM_VideoOpenToFirstFrame_Ours)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_VideoOpenToFirstFrame_BareQMediaPlayer(benchmark::State& state) {
    const QUrl url = QUrl::fromLocalFile(clip720());
    QVideoWidget video;
    video.resize(390, 306);
    video.show();
    int frames = 0;
    QObject::connect(video.videoSink(), &QVideoSink::videoFrameChanged, [&frames] { ++frames; });
    for (auto _ : state) {
        frames = 0;
        QElapsedTimer clock;
        clock.start();
        auto* player = new QMediaPlayer;
        player->setAudioOutput(new QAudioOutput(player));
        // The widget's sink counts the frames, as the window's player sink does in the other
        // benchmark.
        player->setVideoOutput(&video);
        player->setSource(url);
        player->play();
        if (!runUntil([&] { return frames > 0; })) state.SkipWithError("no frame");
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        player->stop();
        delete player;
    }
}
BENCHMARK(BM_VideoOpenToFirstFrame_BareQMediaPlayer)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform was named in the environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // This runs before the QApplication is created.
    platform::useGStreamerMedia();
    QApplication app(argc, argv);
    // GStreamer loads its plugins on first use: once before any figure.
    for (const QString& file : {mp3File(), clip720()}) {
        QMediaPlayer player;
        player.setAudioOutput(new QAudioOutput(&player));
        player.setSource(QUrl::fromLocalFile(file));
        player.play();
        runUntil([&] { return rolling(&player); });
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
