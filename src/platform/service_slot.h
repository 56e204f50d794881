#pragma once
// One installed implementation per service interface: the Linux one at start,
// a fake in tests. Not owned.

#include <utility>

namespace platform {

template <class S>
S*& serviceSlot() {
    static S* slot = nullptr;
    return slot;
}

// Installs service and returns the one it replaces.
template <class S>
S* installService(S* service) {
    return std::exchange(serviceSlot<S>(), service);
}

// The installed service.
template <class S>
S& service() {
    return *serviceSlot<S>();
}

}  // namespace platform
