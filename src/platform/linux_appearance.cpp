// The visual style.
#include "platform/linux_platform.h"
#include "platform/visual_style.h"

namespace platform {

void LinuxAppearance::setVisualStyle(int style) {
    style_ = style;
    applyVisualStyle(style);
}

}  // namespace platform
