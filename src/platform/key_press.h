#pragma once

namespace platform {

// Virtual-key codes the program presses.
constexpr int kVirtualKeyDelete = 46;

// Sends a press and a release of the key to the application's focus widget, as
// typing it would; nothing happens without a focus widget or for an unknown code.
void sendKeyToFocusWidget(int virtualKey);

}  // namespace platform
