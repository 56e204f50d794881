#pragma once
#include <QString>
#include <QStringView>

namespace editing {

// 0-based position (in text units) of the first occurrence of pattern in editor
// text, as the user typed it; -1 when there is none. The codec gives every GBK
// character, one byte or two, exactly one unit, so for a pattern GBK can hold this
// is the byte search on character boundaries: the second byte of a two-byte
// character never starts an occurrence. A character GBK cannot hold matches only
// itself, never the '?' it would be written as. An empty pattern is found at 0.
qsizetype findInText(QStringView text, QStringView pattern);

// The text last searched for, as typed; empty until the first search.
const QString& lastFindText();
void rememberFindText(const QString& text);
void forgetFindText();

}  // namespace editing
