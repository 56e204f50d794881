// Holds no state: calls each folder's own start and clean-up.
#include "app/globals.h"

#include "app/document_load.h"
#include "app/splash_window.h"

// The one deliberate exception to the dependency direction: app includes these
// subsystems here, and nowhere else, to start and release the state each keeps.
#include "editing/find_text.h"
#include "media/player_objects.h"
#include "screenshot/capture_state.h"

void app::initGlobals() {
    app::resetSplashState();
    editing::forgetFindText();
}

void app::releaseGlobals() {
    app::document::waitForDocumentsLetGo();
    app::resetSplashState();
    editing::forgetFindText();
    screenshot::releaseScreenshotState();
    media::releaseMediaState();
}
