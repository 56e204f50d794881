#pragma once

namespace platform {
// 0 none (the plain style), 1 blue, 2 green, 3 silver: Fusion with a palette of
// that colour family, applied to every window of the program at once.
void applyVisualStyle(int style);
}  // namespace platform
