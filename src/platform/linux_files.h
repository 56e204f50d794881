#pragma once
// Whole-file reads and writes on POSIX calls, every step checked.

#include "platform/platform.h"

namespace platform {

class LinuxFiles : public Files {
public:
    std::optional<QByteArray> readFile(const QString& path, ReadError* why = nullptr,
                                       const ReadProgress& progress = {}) override;
    bool writeFile(const QString& path, const QByteArray& bytes) override;
    bool fileExists(const QString& path) override;
    std::optional<qint64> fileSize(const QString& path) override;
};

}  // namespace platform
