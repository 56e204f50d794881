#pragma once
// The font dialog unit: one dialog whose font and colour are kept from one use
// to the next (the first time: a new record's font, black).

#include "platform/platform.h"

namespace platform {

class FontDialog {
public:
    FontChoice choice;

    // Shows it; true when confirmed, and then choice holds what was chosen.
    bool show(QWidget* owner) { return dialogs().showFontDialog(choice, owner); }
};

// Gives a text unit the chosen font (upright: angle 0) and text colour; its
// background stays as it is.
void applyFontChoice(QWidget* unit, const FontChoice& choice);

}  // namespace platform
