/*
 * Keeps a copy of the Services pointers that were last handed to install.
 */
#include "platform/platform.h"

namespace platform {
namespace {
Services g_services;
}

void install(const Services& services) {
    g_services = services;
}
const Services& services() {
    return g_services;
}

}  // namespace platform
