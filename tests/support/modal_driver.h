#pragma once
// Drives windows that run their own modal loop: the action runs on the window as
// soon as it is open, from inside that loop. Gives up after a few seconds so a
// window that never comes cannot hang the run.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "platform/form_window.h"

namespace testing_support {

template <class W>
void whenOpen(std::function<void(W*)> action, int giveUpMs = 5000) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(1);
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, elapsed, giveUpMs] {
        W* window = platform::findOpen<W>();
        if (window && window->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(window);
            return;
        }
        if (++*elapsed > giveUpMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// Calls action on the active modal widget of type W (message boxes, dialogs).
template <class W>
void whenModal(std::function<void(W*)> action, int giveUpMs = 5000) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(1);
    auto elapsed = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action, elapsed, giveUpMs] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(w);
            return;
        }
        if (++*elapsed > giveUpMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace testing_support
