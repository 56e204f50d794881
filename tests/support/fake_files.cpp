#include "support/fake_files.h"

#include <QThread>

namespace fake {

std::optional<QByteArray> Files::readFile(const platform::FileName& name, platform::ReadError* why,
                                          const platform::ReadProgress& progress) {
    const QString path = name.text();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        readingThreads_.insert(path, QThread::currentThread());
    }
    platform::ReadError error = platform::ReadError::None;
    std::optional<QByteArray> bytes;
    if (readErrors.contains(path))
        error = readErrors.value(path);
    else if (unreadable.contains(path))
        error = platform::ReadError::Unreadable;
    else if (const auto it = contents.constFind(path); it != contents.constEnd())
        bytes = it.value();
    else
        error = platform::ReadError::NotFound;
    const qsizetype failing = failAfter.value(path, -1);
    if (bytes && (progress || failing >= 0)) {
        const qsizetype end = failing >= 0 ? std::min(failing, bytes->size()) : bytes->size();
        for (qsizetype got = 0; progress && got < end;) {
            const qsizetype piece = std::min(std::max<qsizetype>(readPiece, 1), end - got);
            got += piece;
            bytesHandedOver += piece;
            if (!progress(QByteArrayView(bytes->constData(), got))) return std::nullopt;
        }
        if (failing >= 0) {
            bytes.reset();
            error = platform::ReadError::Unreadable;
        }
    }
    if (why) *why = error;
    return bytes;
}

std::optional<QByteArray> Files::readFileStart(const platform::FileName& name, qint64 bytes) {
    const QString path = name.text();
    if (readErrors.contains(path) || unreadable.contains(path)) return std::nullopt;
    const auto it = contents.constFind(path);
    if (it == contents.constEnd()) return std::nullopt;
    return it.value().left(bytes);
}

const void* Files::readingThread(const QString& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return readingThreads_.value(path);
}

bool Files::writeFile(const platform::FileName& name, const QByteArray& bytes) {
    const QString path = name.text();
    if (unwritable.contains(path) || readErrors.contains(path) || path.isEmpty()) return false;
    contents.insert(path, replacedAfterWrite.value(path, bytes));
    writes << path;
    return true;
}

std::optional<qint64> Files::fileSize(const platform::FileName& name) {
    const QString path = name.text();
    if (claimedSizes.contains(path)) return claimedSizes.value(path);
    if (!contents.contains(path)) return std::nullopt;
    return contents.value(path).size();
}

bool Files::fileExists(const platform::FileName& name) {
    const QString path = name.text();
    return contents.contains(path) || unreadable.contains(path) || readErrors.contains(path);
}

}  // namespace fake
