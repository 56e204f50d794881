#include "support/fake_trash.h"

namespace fake {

// Records each request's owner and flags; nothing else happens.
void Trash::empty(QWidget* owner, int flags) {
    emptied << Emptying{owner, flags};
}

}  // namespace fake
