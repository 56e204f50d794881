/*
 * One capture state lives in a function-local static; releasing resets it and the picture cache.
 */
#include "screenshot/capture_state.h"

#include "formats/picture.h"

namespace screenshot {

CaptureState& captureState() {
    static CaptureState state;
    return state;
}

void releaseScreenshotState() {
    captureState() = CaptureState();
    formats::releasePictureCache();
}

}  // namespace screenshot
