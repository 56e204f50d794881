#pragma once
// Whole-file reads and writes on POSIX calls, every step checked.

#include "platform/platform.h"

namespace platform {

class LinuxFiles : public Files {
public:
    std::optional<QByteArray> readFile(const FileName& path, ReadError* why = nullptr,
                                       const ReadProgress& progress = {}) override;
    std::optional<QByteArray> readFileStart(const FileName& path, qint64 bytes) override;
    bool writeFile(const FileName& path, const QByteArray& bytes) override;
    bool fileExists(const FileName& path) override;
    std::optional<qint64> fileSize(const FileName& path) override;
};

// The size of a regular file, links followed; nullopt for anything else (a folder,
// a FIFO, a device) and for nothing. Only looks: opening a FIFO or a device can
// block or have effects, so whatever opens a file the user named asks this first.
std::optional<qint64> regularFileSize(const FileName& path);

}  // namespace platform
