#pragma once
// One installed implementation per service interface: the Linux one at start,
// a fake in tests.

#include <utility>

namespace platform {

template <class Service>
struct Installed {
    static inline Service* current = nullptr;
};

// Installs the service and returns the one it replaces.
template <class Service>
Service* installService(Service* service) {
    return std::exchange(Installed<Service>::current, service);
}

template <class Service>
Service& service() {
    return *Installed<Service>::current;
}

}  // namespace platform
