#pragma once
// Program-wide state: what outlives any one window. Created before the main
// window, released when the program ends; each value has one owning window.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <cstdint>

struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct ProgramState {
    std::int32_t splashAnimationStep = 0;
    std::int32_t splashReady = 0;
    QByteArray frozenScreenPicture;  // BMP bytes
    std::int32_t regionDragActive = 0;
    std::int32_t regionDragStartX = 0;
    std::int32_t regionDragStartY = 0;
    quintptr hoveredWindow = 0;
    Rect hoveredWindowRect;
    QPointer<QObject> playerControls;  // video player's media objects
    QPointer<QObject> playerSettings;
};

void initGlobals();
void releaseGlobals();
// Valid between initGlobals and releaseGlobals.
ProgramState& globals();
