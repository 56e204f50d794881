/*
 * Records every visual style set, in order, and reports the last one; before any is set it reports
 * -1.
 */
#pragma once
// Visual styles recorded.

#include <QList>

#include "platform/appearance.h"

namespace fake {

class Appearance : public platform::Appearance {
public:
    void setVisualStyle(int style) override {
        current = style;
        history << style;
    }
    int visualStyle() const override { return current; }
    int current = -1;
    QList<int> history;
};

}  // namespace fake
