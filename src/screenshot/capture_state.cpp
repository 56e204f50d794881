#include "screenshot/capture_state.h"

#include "platform/picture.h"

namespace screenshot {

CaptureState& captureState() {
    static CaptureState state;
    return state;
}

void releaseScreenshotState() {
    captureState() = CaptureState();
    platform::releasePictureCache();
}

}  // namespace screenshot
