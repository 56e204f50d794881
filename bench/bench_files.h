#pragma once
// Files and figures the benchmarks share.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "formats/gbk.h"

namespace bench {

// Lines ending in CR LF, or in LF alone when lf is set (each such break is kept
// on its line apart from the text).
inline QString benchFile(qsizetype megabytes, bool lf = false) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("tavelun_bench_%1mb%2.txt").arg(megabytes).arg(lf ? "_lf" : ""));
    if (QFileInfo(path).size() >= megabytes * 1000 * 1000) return path;
    const QByteArray line =
        formats::gbk::encode(QStringLiteral("中文文本测试，第一行有标点和 ASCII text 123 abc。") +
                             (lf ? QStringLiteral("\n") : QStringLiteral("\r\n")));
    QByteArray bytes;
    bytes.reserve(megabytes * 1000 * 1000 + line.size());
    while (bytes.size() < megabytes * 1000 * 1000) bytes += line;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A field of /proc/self/status in kilobytes ("VmHWM:" the peak, "VmRSS:" the
// resident memory now).
inline long statusKilobytes(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    return -1;
}

}  // namespace bench
