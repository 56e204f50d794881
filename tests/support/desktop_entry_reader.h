#pragma once
// Reads desktop entries back the way desktops do, independently of the writer.

#include <QString>
#include <QStringList>

namespace testing_support {

// The value of a key of the [Desktop Entry] group, as stored (escapes kept).
QString desktopEntryValue(const QByteArray& entry, const QString& key);

// The program and arguments an Exec value stands for: the string's escapes
// taken off, then the arguments split and unquoted, %% made %.
QStringList execArguments(const QString& execValue);

// The program an Exec value ends up running: its first argument, or the $0 of
// `sh -c 'exec "$0"' program`.
QString startedProgram(const QStringList& arguments);

// Runs desktop-file-validate on the file; its output, empty when it found nothing.
// Sets ok to false when the tool failed or is missing.
QString validateDesktopFile(const QString& path, bool* ok);

// Creates an executable script at path that writes the path it was started
// by to marker.
bool writeRecordingProgram(const QString& path, const QString& marker);

}  // namespace testing_support
