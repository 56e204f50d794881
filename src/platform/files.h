#pragma once
// Whole files read and written.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "platform/file_name.h"

namespace platform {

// Changed: the file was written while it was read, so the bytes may mix two
// versions of it.
enum class ReadError { None, NotFound, NotRegular, Unreadable, TooLarge, Changed };

// Sees the bytes read so far after each piece of a read; false stops the read,
// which then gives nullopt. Runs on the reading thread.
using ReadProgress = std::function<bool(QByteArrayView readSoFar)>;

class Files {
public:
    // Files larger than this are not read whole.
    static constexpr qint64 kMaxReadBytes = qint64(256) << 20;

    virtual ~Files() = default;
    // Regular files only, read up to the size they had when opened. nullopt when
    // the file cannot be read, or was changed while it was read; then *why, when
    // given, tells why. Safe on any thread.
    virtual std::optional<QByteArray> readFile(const FileName& path, ReadError* why = nullptr,
                                               const ReadProgress& progress = {}) = 0;
    // The first bytes of a regular file, as readFile would give them; fewer when
    // the file is shorter.
    virtual std::optional<QByteArray> readFileStart(const FileName& path, qint64 bytes) = 0;
    // Replaces the file's content with the bytes; false when not every byte could
    // be written. A failure leaves the old content whole (a file that must be
    // written in place has its space reserved first, so a full disk cannot cut
    // it). The file keeps its mode, owner and links; a symbolic link is written
    // through and stays a link; a new file gets the default mode.
    virtual bool writeFile(const FileName& path, const QByteArray& bytes) = 0;
    virtual bool fileExists(const FileName& path) = 0;
    // The size of a regular file; nullopt for anything else.
    virtual std::optional<qint64> fileSize(const FileName& path) = 0;
};

}  // namespace platform
