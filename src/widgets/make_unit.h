#pragma once
// The one way to build a unit: created under its parent, named and placed.
#include <QRect>
#include <QString>
#include <utility>

class QWidget;

namespace widgets {

// A W built as W(args..., parent), then named and placed; a caption, where W
// takes one, is among the args.
template <class W, class... Args>
W* makeUnit(QWidget* parent, const QString& name, QRect place, Args&&... args) {
    auto* unit = new W(std::forward<Args>(args)..., parent);
    unit->setObjectName(name);
    unit->setGeometry(place);
    return unit;
}

}  // namespace widgets
