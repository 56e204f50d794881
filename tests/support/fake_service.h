#pragma once
// A fake that installs itself for its lifetime and then puts back the one before.

#include "platform/service.h"

namespace fake {

template <class Service>
class SelfInstalled : public Service {
public:
    SelfInstalled() : previous_(platform::installService<Service>(this)) {}
    ~SelfInstalled() override { platform::installService<Service>(previous_); }
    SelfInstalled(const SelfInstalled&) = delete;
    SelfInstalled& operator=(const SelfInstalled&) = delete;

private:
    Service* previous_;
};

}  // namespace fake
