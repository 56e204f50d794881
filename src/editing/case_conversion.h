#pragma once
// Letter case of text as GBK sees it: only the single-byte letters a-z / A-Z
// change. Every other character stays, both bytes of a two-byte GBK character
// included (its second byte may look like a letter: 錒 is E5 48), and so do
// characters GBK cannot hold.

#include <QString>

namespace editing {

QString lowerToUpper(QStringView text);
QString upperToLower(QStringView text);

}  // namespace editing
