#pragma once
// Handing addresses to the desktop's own handlers.

#include <QString>

namespace platform {

class Shell {
public:
    virtual ~Shell() = default;
    // Web and mail addresses with the user's default handler.
    virtual bool openAddress(const QString& address) = 0;
};

}  // namespace platform
