// Drawings used by several pictures: the pen, the note page, the floppy disk.
#pragma once

#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace shapes {

// A pen whose nib tip is at `tip`, its body running along `angleDeg` (0 = to the right,
// 90 = downwards). `length` covers nib to cap, `width` the body's thickness.
void pen(QPainter& p, QPointF tip, qreal angleDeg, qreal length, qreal width, qreal outline);

// The blue note page with a folded corner and white text lines.
void notePage(QPainter& p, const QRectF& r, qreal outline, qreal lineWidth, int lines);

// A floppy disk filling `r`.
void floppy(QPainter& p, const QRectF& r, const QColor& body);

}  // namespace shapes
