#pragma once

namespace platform {
// Maps the fonts the windows name to the installed faces that show them.
void installFontSubstitutions();
}  // namespace platform
