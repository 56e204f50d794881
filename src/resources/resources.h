// The program's pictures, icons and pointers, compiled in from resources.qrc.
#pragma once

namespace resources {

// Registers the compiled-in resources; the library is static, so call this before
// loading anything from ":/".
void initResources();

}  // namespace resources
