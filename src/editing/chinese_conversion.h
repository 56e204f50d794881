#pragma once
// Simplified <-> Traditional Chinese through OpenCC's standard conversions
// (phrase-aware: 头发 -> 頭髮). A converted character that GBK cannot hold is
// left as it was, so the document stays saveable. Text that is not Chinese is
// unchanged.

#include <QString>

namespace editing {

QString toTraditionalChinese(const QString& text);
QString toSimplifiedChinese(const QString& text);

enum class ChineseScript { Traditional, Simplified };

// The conversion done in pieces of whole lines of about pieceChars characters,
// converted side by side; the result does not depend on the piece size.
QString convertChinese(QStringView text, ChineseScript to, qsizetype pieceChars);

}  // namespace editing
