#pragma once
// The video player's program-wide references to its unit's transport and
// settings objects: empty at start, replaced each time the window is built,
// released when the program ends.

#include "widgets/media_player.h"

namespace media {

widgets::MediaObject<widgets::MediaControls>& playerControls();
widgets::MediaObject<widgets::MediaSettings>& playerSettings();

// Takes the unit's objects (letting go of the ones held before), turns
// auto-start off and stretch-to-fit on.
void attachPlayerObjects(widgets::MediaPlayerControl& player);

void releaseMediaState();

}  // namespace media
