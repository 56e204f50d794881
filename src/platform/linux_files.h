#pragma once
// Whole-file reads and writes on POSIX calls, every step checked.

#include "platform/platform.h"

namespace platform {

class LinuxFiles : public Files {
public:
    std::optional<QByteArray> readFile(const FileName& path, ReadError* why = nullptr) override;
    bool writeFile(const FileName& path, const QByteArray& bytes) override;
    bool fileExists(const FileName& path) override;
    std::optional<qint64> fileSize(const FileName& path) override;
};

}  // namespace platform
