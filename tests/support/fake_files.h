#pragma once
// Files held in memory: contents by path, failures by list, every write recorded.

#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "platform/platform.h"

namespace fake {

class Files : public platform::Files {
public:
    // Files are kept by the text of their names. Any thread may read, while the
    // lists below stay as they are.
    std::optional<QByteArray> readFile(const platform::FileName& name,
                                       platform::ReadError* why = nullptr,
                                       const platform::ReadProgress& progress = {}) override;
    std::optional<QByteArray> readFileStart(const platform::FileName& name, qint64 bytes) override;
    bool writeFile(const platform::FileName& name, const QByteArray& bytes) override;
    bool fileExists(const platform::FileName& name) override;
    std::optional<qint64> fileSize(const platform::FileName& name) override;

    QHash<QString, QByteArray> contents;
    QStringList unreadable;  // exist, but reading fails
    // Exist, but reading fails for that reason (a FIFO, a device, too large).
    QHash<QString, platform::ReadError> readErrors;
    QHash<QString, qint64> claimedSizes;  // sizes told instead of the contents'
    // Reads with a progress hand over this many bytes at a time.
    qsizetype readPiece = 4096;
    // Reading fails (unreadable) once this many of the path's bytes are read.
    QHash<QString, qsizetype> failAfter;
    // Reads of the path are written over once this many of its bytes are read, so
    // often: the read ends as changed, and the content becomes the one below.
    QHash<QString, int> changesDuringRead;
    QHash<QString, QByteArray> contentAfterChange;
    // The next read of the path stalls once this many of its bytes are read, as
    // on a hung file system, until stalls are ended.
    QHash<QString, qsizetype> stallAfter;
    // Waits until a read sits stalled.
    void waitForStall();
    // Every read stalled so far goes on.
    void endStalls();
    // Bytes handed to progress calls so far.
    std::atomic<qsizetype> bytesHandedOver{0};
    // The thread that last read the path (a QThread), null when none did.
    const void* readingThread(const QString& path);
    // Every thread that read the path, its size or its start.
    QSet<const void*> touchingThreads(const QString& path);
    QStringList unwritable;  // writing fails, the old content stays
    QStringList writes;      // paths, in order
    // Content another writer puts in place right after a write of that path.
    QHash<QString, QByteArray> replacedAfterWrite;

private:
    std::mutex mutex_;
    std::condition_variable stalls_;
    int stalled_ = 0;
    int stallsEnded_ = 0;
    QHash<QString, const void*> readingThreads_;
    QHash<QString, QSet<const void*>> touchingThreads_;
    void touched(const QString& path);
};

}  // namespace fake
