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

template <class T>
struct NamedType {
    using Type = T;
};

// Installs service and returns the one it replaces. The interface is always named
// (installService<Trash>(...)): deduced from an implementation's pointer, the
// service would land in that class's slot instead.
template <class S>
S* installService(typename NamedType<S>::Type* service) {
    return std::exchange(serviceSlot<S>(), service);
}

// The installed service.
template <class S>
S& service() {
    return *serviceSlot<S>();
}

}  // namespace platform
