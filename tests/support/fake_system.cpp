#include "support/fake_system.h"

#include "platform/key_press.h"

namespace fake {

// Records the key first, then delivers it to the focused widget.
void System::pressKey(int virtualKey) {
    pressedKeys << virtualKey;
    platform::sendKeyToFocusWidget(virtualKey);
}

}  // namespace fake
