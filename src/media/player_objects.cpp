/*
 * Holds the video player unit's transport and settings objects in two file-level references, which
 * other code reaches through the two accessors. attachPlayerObjects replaces both from a unit, and
 * releaseMediaState empties both.
 */
#include "media/player_objects.h"

namespace media {
namespace {
widgets::MediaObject<widgets::MediaControls> g_playerControls;
widgets::MediaObject<widgets::MediaSettings> g_playerSettings;
}  // namespace

widgets::MediaObject<widgets::MediaControls>& playerControls() {
    return g_playerControls;
}
widgets::MediaObject<widgets::MediaSettings>& playerSettings() {
    return g_playerSettings;
}

void attachPlayerObjects(widgets::MediaPlayerControl& player) {
    g_playerControls.reset();
    g_playerControls = player.controls();
    g_playerSettings.reset();
    g_playerSettings = player.settings();
    g_playerSettings->setAutoStart(false);
    player.setStretchToFit(true);
}

void releaseMediaState() {
    g_playerControls.reset();
    g_playerSettings.reset();
}

}  // namespace media
