#pragma once
// A file's name as the system spells it: bytes, which need not be text (a folder
// named in another encoding). Names given as text convert to it in Qt's file-name
// encoding (UTF-8 here), so every text path is a file name. Touches no OS.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

class FileName {
public:
    FileName() = default;
    FileName(const QString& text) : bytes_(QFile::encodeName(text)) {}  // NOLINT: a path is a name
    static FileName fromBytes(const QByteArray& bytes) {
        FileName name;
        name.bytes_ = bytes;
        return name;
    }

    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }
    // The name as text. A byte that is not UTF-8 comes out as U+FFFD, so the text
    // of a name that isText() denies names another file.
    QString text() const { return QFile::decodeName(bytes_); }
    bool isText() const { return QFile::encodeName(text()) == bytes_; }
    // This folder's entry of that name.
    FileName entry(const FileName& name) const { return fromBytes(bytes_ + '/' + name.bytes_); }

    friend bool operator==(const FileName& a, const FileName& b) { return a.bytes_ == b.bytes_; }
    friend bool operator!=(const FileName& a, const FileName& b) { return !(a == b); }

private:
    QByteArray bytes_;
};

}  // namespace platform
