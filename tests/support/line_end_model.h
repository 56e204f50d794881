#pragma once
// Random edit scripts on generated GBK files, driven through a real editor with
// key events and checked against a plain byte-level model of the same edits.
// No test framework here, so a benchmark-style program can run it at length.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace line_end_model {

struct Run {
    QByteArray file;    // the generated file
    QStringList steps;  // what was done, in order
    QString failure;    // empty when the editor agreed with the model after every step
};

// One generated file and a script of steps edits, from seed. The editor should be
// a shown QPlainTextEdit without line wrapping (Home and End then mean the line).
Run run(quint32 seed, int steps, QPlainTextEdit* editor);

// A failed run as text: seed, file, steps and what differed.
QString describe(quint32 seed, const Run& run);

}  // namespace line_end_model
