#pragma once
// The three stored options as the program acts on them.

class MainWindow;

namespace options {

struct StoredOptions {
    int visualStyle = 0;  // 1 to 3; 0 when the stored value is none of those
    bool startMinimised = false;
    bool alwaysOnTop = false;
};

// Read afresh from the settings, only the values the program knows.
StoredOptions readStoredOptions();

// Applies what is on: the style, the minimised main window, always on top.
void applyOptions(MainWindow& main, const StoredOptions& options);

}  // namespace options
