#pragma once

namespace platform {

// Keeps Qt Multimedia on its GStreamer backend (the other one aborts where the
// machine has no sound device). Call before the first media object is made; a
// backend the user chose through QT_MEDIA_BACKEND stays.
void useGStreamerMedia();

}  // namespace platform
