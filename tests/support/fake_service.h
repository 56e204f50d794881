#pragma once
// A fake service installs itself for its lifetime and puts the previous one back.

#include "platform/service_slot.h"

namespace fake {

template <class S>
class Installed : public S {
public:
    Installed() : previous_(platform::installService<S>(this)) {}
    ~Installed() override { platform::installService<S>(previous_); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    S* previous_;
};

}  // namespace fake
