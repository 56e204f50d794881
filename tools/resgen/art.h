// Every picture the program loads, one function each.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace art {

// app_icons.cpp
QImage appIcon(int size);
QImage floatingPicture();
QImage penPointer();    // hot spot (5, 4)
QImage arrowPointer();  // hot spot (8, 6)

// menu_icons.cpp
QImage menuIcons();  // 41 icons of 16x15 side by side

// title_strip.cpp
QImage titleStrip();
QImage menuButtonGlyph(int button, int state);  // button 0..4, state 0 (8x10) or 1 (11x12)
QImage minimiseButton(int state);               // normal, hover, pressed
QImage closeButton(int state);                  // normal, hover

// windows.cpp
QImage welcomePicture();
QList<QImage> feedbackBannerFrames();
QImage saveChangesBackground();
QImage saveChangesIcon();
QImage saveChangesBanner();
QImage captionButton(const QString& caption, int state);  // normal, hover, pressed
QImage aboutBanner();

}  // namespace art
