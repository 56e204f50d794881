#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/trash.h"
#include "support/fake_service.h"

namespace fake {

struct Emptying {
    QPointer<QWidget> owner;
    int flags;
};

// Records each emptying asked for; no trash is touched.
class Trash : public Installed<platform::Trash> {
public:
    void empty(QWidget* owner, int flags) override;
    QList<Emptying> emptied;
};

}  // namespace fake
