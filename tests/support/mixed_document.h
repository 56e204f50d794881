#pragma once
// Generated GBK documents of a given size that hold what a reader must keep:
// every kind of line end, empty lines, long lines, NUL and bytes that start no
// character (a lead byte right before a break among them).

#include <QByteArray>
#include <random>

#include "formats/gbk.h"

namespace testing_support {

inline QByteArray mixedDocumentBytes(qsizetype size, unsigned seed) {
    static const QByteArray pieces[] = {
        "\r\n",
        "\n",
        "\r",
        "\r\n\r\n",
        "\n\r",
        "abc ",
        QByteArray("\0", 1),
        "\x81\n",
        "\xff\r",
        "\x80",
        formats::gbk::encode(QStringLiteral("中文，标点。")),
        QByteArray(150, 'w'),
        "\x81",
    };
    std::mt19937 rng(seed);
    QByteArray out;
    while (out.size() < size) out += pieces[rng() % std::size(pieces)];
    return out;
}

}  // namespace testing_support
