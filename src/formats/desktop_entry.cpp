#include "formats/desktop_entry.h"

#include <QStringList>

namespace formats {
namespace {

// Characters that make an Exec argument need quotes.
const QString kReserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// One argument of Exec, quoted where it has to be.
QString execArgument(const QString& argument) {
    bool quote = false;
    for (const QChar c : argument) quote = quote || kReserved.contains(c);
    QString out = argument;
    if (quote) {
        out.clear();
        for (const QChar c : argument) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') out += u'\\';
            out += c;
        }
        out = u'"' + out + u'"';
    }
    out.replace(u'%', QLatin1String("%%"));
    // The value is also a string of the file, whose own escapes come off first.
    out.replace(u'\\', QLatin1String("\\\\"));
    return out;
}

}  // namespace

std::optional<QString> execValueFor(const QString& program) {
    if (!program.startsWith(u'/') || hasControlCharacter(program)) return std::nullopt;
    // GLib looks for the program named by Exec before it turns %% into %, so a
    // path with % in it would never start there: such a path goes to sh as $0.
    const QStringList arguments = program.contains(u'%')
                                      ? QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                    QStringLiteral("exec \"$0\""), program}
                                      : QStringList{program};
    QStringList quoted;
    for (const QString& argument : arguments) quoted << execArgument(argument);
    return quoted.join(u' ');
}

std::optional<QByteArray> launcherEntry(const QString& name, const QString& program) {
    const std::optional<QString> exec = execValueFor(program);
    if (!exec || name.isEmpty() || hasControlCharacter(name)) return std::nullopt;
    QString entry = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Version=1.0\n");
    entry += QStringLiteral("Name=") + name + u'\n';
    entry += QStringLiteral("Exec=") + *exec + u'\n';
    entry += QStringLiteral("Terminal=false\n");
    return entry.toUtf8();
}

QString desktopFolderFrom(const QByteArray& userDirsFile, const QString& environmentValue,
                          const QString& home) {
    for (const QByteArray& raw : userDirsFile.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.startsWith(QLatin1String("XDG_DESKTOP_DIR="))) continue;
        QString value = line.mid(int(qstrlen("XDG_DESKTOP_DIR=")));
        if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"')) continue;
        value = value.mid(1, value.size() - 2);
        QString unescaped;
        for (qsizetype i = 0; i < value.size(); ++i) {
            if (value[i] == u'\\' && i + 1 < value.size()) ++i;
            unescaped += value[i];
        }
        if (unescaped == QLatin1String("$HOME") || unescaped.startsWith(QLatin1String("$HOME/")))
            return home + unescaped.mid(5);
        if (unescaped.startsWith(u'/')) return unescaped;
    }
    if (environmentValue.startsWith(u'/')) return environmentValue;
    return home + QStringLiteral("/Desktop");
}

}  // namespace formats
