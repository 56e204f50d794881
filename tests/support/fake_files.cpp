/*
 * Serves files from in-memory hashes, with failures per path chosen by the test. readFile records
 * the calling thread, picks an error or the content under the mutex, and then, when a progress
 * callback, failAfter, changesDuringRead or stallAfter applies, hands the content over in growing
 * prefixes. That way a test can see a partial read, a failure partway, a change during the read,
 * or a read that blocks. waitForStall and endStalls meet a stalled reader through a condition
 * variable and a ticket counter.
 */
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
    touched(path);
    platform::ReadError error = platform::ReadError::None;
    std::optional<QByteArray> bytes;
    std::unique_lock<std::mutex> looking(mutex_);  // a read may put a changed content in place
    if (readErrors.contains(path))
        error = readErrors.value(path);
    else if (unreadable.contains(path))
        error = platform::ReadError::Unreadable;
    else if (const auto it = contents.constFind(path); it != contents.constEnd())
        bytes = it.value();
    else
        error = platform::ReadError::NotFound;
    looking.unlock();
    const qsizetype failing = failAfter.value(path, -1);
    bool changing = false;
    qsizetype stall = -1;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The count drops by one on each read, so with 2 the first two reads of the path end as
        // Changed and later ones succeed.
        if (bytes && changesDuringRead.value(path) > 0) {
            changing = true;
            --changesDuringRead[path];
        }
        // take removes the entry, so only the next read of the path stalls.
        if (bytes && stallAfter.contains(path)) stall = stallAfter.take(path);
    }
    if (bytes && (progress || failing >= 0 || changing || stall >= 0)) {
        // Example: 10000 bytes, failAfter 6000 and readPiece 4096 give pieces of 4096 and 1904
        // bytes, then Unreadable.
        qsizetype end = failing >= 0 ? std::min(failing, bytes->size()) : bytes->size();
        // A changing read hands over only the first half, for example 5 of 10 bytes, and this
        // replaces any end set by failAfter.
        if (changing) end = bytes->size() / 2;
        bool stalled = false;
        for (qsizetype got = 0; got < end;) {
            if (stall >= 0 && got >= stall && !stalled) {
                stalled = true;
                std::unique_lock<std::mutex> lock(mutex_);
                // The ticket is taken under the lock, and the wait ends only once endStalls has
                // counted up since, so an earlier endStalls does not release this stall.
                const int ticket = stallsEnded_;
                ++stalled_;
                stalls_.notify_all();
                stalls_.wait(lock, [this, ticket] { return stallsEnded_ != ticket; });
                --stalled_;
            }
            // A readPiece below 1 counts as 1, so the loop always moves on.
            qsizetype piece = std::min(std::max<qsizetype>(readPiece, 1), end - got);
            // The piece is cut at the stall point, so the stall comes after exactly that many
            // bytes: with a stall at 5000 and pieces of 4096, the reader gets 4096, then 904, then
            // stops.
            if (stall > got) piece = std::min(piece, stall - got);
            got += piece;
            bytesHandedOver += piece;
            // A progress call that returns false abandons the read with nullopt and leaves *why as
            // it was.
            if (progress && !progress(QByteArrayView(bytes->constData(), got))) return std::nullopt;
        }
        if (failing >= 0) {
            bytes.reset();
            error = platform::ReadError::Unreadable;
        }
        if (changing) {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Without an entry in contentAfterChange the stored content stays as it was.
            if (contentAfterChange.contains(path)) contents.insert(path, contentAfterChange.value(path));
            bytes.reset();
            error = platform::ReadError::Changed;
        }
    }
    if (why) *why = error;
    return bytes;
}

// Skips failAfter, changes and stalls, and leaves readingThread untouched; left returns the whole
// content when it is shorter than the bytes asked for.
std::optional<QByteArray> Files::readFileStart(const platform::FileName& name, qint64 bytes) {
    const QString path = name.text();
    touched(path);
    if (readErrors.contains(path) || unreadable.contains(path)) return std::nullopt;
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = contents.constFind(path);
    if (it == contents.constEnd()) return std::nullopt;
    return it.value().left(bytes);
}

void Files::waitForStall() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Returns at once when a reader is already stalled, since stalled_ counts the reads that are
    // waiting now.
    stalls_.wait(lock, [this] { return stalled_ > 0; });
}

void Files::endStalls() {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++stallsEnded_;
    stalls_.notify_all();
}

void Files::touched(const QString& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    touchingThreads_[path].insert(QThread::currentThread());
}

QSet<const void*> Files::touchingThreads(const QString& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return touchingThreads_.value(path);
}

const void* Files::readingThread(const QString& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return readingThreads_.value(path);
}

bool Files::writeFile(const platform::FileName& name, const QByteArray& bytes) {
    const QString path = name.text();
    // An empty path or a path in readErrors is refused as well. The stored content may be
    // replacedAfterWrite's, yet the path is still recorded as written.
    if (unwritable.contains(path) || readErrors.contains(path) || path.isEmpty()) return false;
    contents.insert(path, replacedAfterWrite.value(path, bytes));
    writes << path;
    return true;
}

std::optional<qint64> Files::fileSize(const platform::FileName& name) {
    const QString path = name.text();
    touched(path);
    // A claimed size is returned even for a path that has no content.
    if (claimedSizes.contains(path)) return claimedSizes.value(path);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!contents.contains(path)) return std::nullopt;
    return contents.value(path).size();
}

bool Files::fileExists(const platform::FileName& name) {
    const QString path = name.text();
    // A path listed as unreadable or with a read error exists even without content.
    return contents.contains(path) || unreadable.contains(path) || readErrors.contains(path);
}

}  // namespace fake
