#pragma once
// Martian script: Chinese written with look-alike characters. Two parallel
// built-in tables of GBK characters; entry i of the Martian table is the Martian
// form of entry i of the Simplified table.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

constexpr int kMartianTableEntries = 7233;

namespace editing {

// The tables as GBK bytes, entries of two bytes back to back (no terminator).
QByteArrayView simplifiedCharTable();
QByteArrayView martianCharTable();

// Converts GBK bytes character by character: Simplified -> Martian when toMartian,
// else back. A byte below 0x80 is copied; any other byte forms a character with the
// byte after it (a lone last byte is copied). A character takes the form of the
// first source-table entry equal to it, or stays. The result is as long as the text.
QByteArray convertMartianScript(QByteArrayView gbkText, bool toMartian);

// The same on editor text. Characters without a GBK form are kept as they are.
QString convertMartianText(const QString& text, bool toMartian);

}  // namespace editing
