/*
 * Reads desktop entries back the way a launcher would: it finds a key in the [Desktop Entry]
 * group, undoes the string escapes and then the Exec quoting to get an argument list, and reduces
 * that list to the program it would run. It also runs desktop-file-validate and writes a small
 * shell script that records the path it was started by, so tests can see what a launched entry
 * actually ran.
 */
#include "support/desktop_entry_reader.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace testing_support {

QString desktopEntryValue(const QByteArray& entry, const QString& key) {
    bool inGroup = false;
    for (const QByteArray& raw : entry.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        // Every group header switches the state, so keys of later groups are skipped. The first
        // matching key wins. The check eq > 0 passes over lines that begin with '='. A missing key
        // returns the same empty string as an empty value.
        if (line.startsWith(u'[')) inGroup = line == QLatin1String("[Desktop Entry]");
        const qsizetype eq = line.indexOf(u'=');
        if (inGroup && eq > 0 && line.left(eq).trimmed() == key) return line.mid(eq + 1).trimmed();
    }
    return {};
}

QStringList execArguments(const QString& execValue) {
    QString text;
    for (qsizetype i = 0; i < execValue.size(); ++i) {
        const QChar c = execValue[i];
        // A lone backslash at the very end is kept as it is.
        if (c != u'\\' || i + 1 == execValue.size()) {
            text += c;
            continue;
        }
        const QChar n = execValue[++i];
        text += n == u's'   ? QChar(u' ')
                : n == u'n' ? QChar(u'\n')
                : n == u't' ? QChar(u'\t')
                : n == u'r' ? QChar(u'\r')
                            : n;  // "\\"
    }
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < text.size() &&
                QStringLiteral("\"`$\\").contains(text[i + 1])) {
                current += text[++i];
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument) arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            // An opening quote marks an argument as started, so "" yields an empty argument and
            // ab"c d" yields "abc d". For example, a "b c" "" gives ["a", "b c", ""].
            quoted = inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments << current;
    // %% becomes % only after splitting; other percent codes are left unchanged.
    for (QString& argument : arguments) argument.replace(QLatin1String("%%"), QLatin1String("%"));
    return arguments;
}

// For example, ["/bin/sh", "-c", "exec \"$0\"", "/opt/p"] gives "/opt/p". Any other list of more
// than one argument gives an empty string.
QString startedProgram(const QStringList& arguments) {
    if (arguments.size() == 4 && arguments[0] == QLatin1String("/bin/sh") &&
        arguments[1] == QLatin1String("-c") && arguments[2] == QLatin1String("exec \"$0\""))
        return arguments[3];
    return arguments.size() == 1 ? arguments[0] : QString();
}

QString validateDesktopFile(const QString& path, bool* ok) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    *ok = !tool.isEmpty();
    if (!*ok) return QStringLiteral("desktop-file-validate is not installed");
    validator.start(tool, {path});
    *ok = validator.waitForFinished(10000) && validator.exitStatus() == QProcess::NormalExit &&
          validator.exitCode() == 0;
    return QString::fromUtf8(validator.readAll()).trimmed();
}

bool writeRecordingProgram(const QString& path, const QString& marker) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QString quotedMarker = marker;
    // The marker path is placed in single quotes. Each ' inside it becomes '\'', which closes the
    // quote, adds an escaped quote and reopens, so the shell reads the path literally.
    quotedMarker.replace(u'\'', QLatin1String("'\\''"));
    // printf '%s' writes $0 with no trailing newline, so the marker file holds exactly the path.
    file.write(("#!/bin/sh\nprintf '%s' \"$0\" > '" + quotedMarker + "'\n").toUtf8());
    file.close();
    // Owner execute permission is added so the script can be started directly by its path.
    return file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

}  // namespace testing_support
