#include "media/player_objects.h"

namespace media {
namespace {
platform::MediaObject<platform::MediaControls> g_playerControls;
platform::MediaObject<platform::MediaSettings> g_playerSettings;
}  // namespace

platform::MediaObject<platform::MediaControls>& playerControls() {
    return g_playerControls;
}
platform::MediaObject<platform::MediaSettings>& playerSettings() {
    return g_playerSettings;
}

void attachPlayerObjects(platform::MediaPlayerControl& player) {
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
