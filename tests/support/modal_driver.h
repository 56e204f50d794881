#pragma once
// Drives windows that run their own modal loop: the action runs on the window as
// soon as it is open, from inside that loop. Gives up after a few seconds so a
// window that never comes cannot hang the run.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "widgets/form_window.h"

namespace testing_support {

// Polls find() every millisecond from the event loops that run meanwhile; calls
// act on the first non-null result, or gives up after giveUpMs ticks.
inline const char* const kPollerName = "testing_support::poller";

// Drops every action still waiting, so none is left over for a later test.
inline void cancelPendingActions() {
    for (QTimer* timer :
         qApp->findChildren<QTimer*>(QLatin1String(kPollerName), Qt::FindDirectChildrenOnly))
        delete timer;
}

template <class T>
void whenFound(std::function<T*()> find, std::function<void(T*)> act, int giveUpMs) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QLatin1String(kPollerName));
    timer->setInterval(1);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, find, act, ticks, giveUpMs] {
        T* found = find();
        if (found || ++*ticks > giveUpMs) {
            timer->stop();
            timer->deleteLater();
            if (found) act(found);
        }
    });
    timer->start();
}

template <class W>
void whenOpen(std::function<void(W*)> action, int giveUpMs = 5000) {
    whenFound<W>(
        [] {
            W* window = widgets::findOpen<W>();
            return window && window->isVisible() ? window : nullptr;
        },
        action, giveUpMs);
}

// Calls action on the active modal widget of type W (message boxes, dialogs).
template <class W>
void whenModal(std::function<void(W*)> action, int giveUpMs = 5000) {
    whenFound<W>([] { return qobject_cast<W*>(QApplication::activeModalWidget()); }, action,
                 giveUpMs);
}

}  // namespace testing_support
