#pragma once
// Files held in memory: contents by path, failures by list, every write recorded.

#include <QHash>
#include <QStringList>

#include "platform/platform.h"

namespace fake {

class Files : public platform::Files {
public:
    // Files are kept by the text of their names.
    std::optional<QByteArray> readFile(const platform::FileName& name,
                                       platform::ReadError* why = nullptr) override;
    bool writeFile(const platform::FileName& name, const QByteArray& bytes) override;
    bool fileExists(const platform::FileName& name) override;
    std::optional<qint64> fileSize(const platform::FileName& name) override;

    QHash<QString, QByteArray> contents;
    QStringList unreadable;  // exist, but reading fails
    // Exist, but reading fails for that reason (a FIFO, a device, too large).
    QHash<QString, platform::ReadError> readErrors;
    QHash<QString, qint64> claimedSizes;  // sizes told instead of the contents'
    QStringList unwritable;               // writing fails, the old content stays
    QStringList writes;                   // paths, in order
    // Content another writer puts in place right after a write of that path.
    QHash<QString, QByteArray> replacedAfterWrite;
};

}  // namespace fake
