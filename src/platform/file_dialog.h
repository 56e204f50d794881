#pragma once
// The file dialog unit: one dialog whose kind, title, filter, initial folder,
// default extension and file name are kept from one use to the next.

#include "platform/platform.h"

namespace platform {

class FileDialog {
public:
    FileDialogRequest settings;

    // Shows it; true when confirmed, and then fileName() is the chosen full name.
    bool show(QWidget* owner) { return dialogs().showFileDialog(settings, owner); }
    const QString& fileName() const { return settings.fileName; }
};

}  // namespace platform
