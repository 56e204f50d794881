#pragma once
// The feedback window's answer as the settings file keeps it, spelled here once:
// tests put it in place and look for it through these.

#include <QByteArray>
#include <QString>

namespace testing_support {

// The on-disk spelling (UTF-8 here, GBK in the file).
struct FeedbackAnswerSpelling {
    const char* section;
    const char* key;
    const char* value;  // the answer given
};
inline constexpr FeedbackAnswerSpelling kFeedbackAnswer{"建议窗口", "确定", "Brackwell"};

QString feedbackAnswerValue();
// "确定=Brackwell": the key's line in the file.
QString feedbackAnswerKeyLine();
// "建议窗口/确定=Brackwell", a line for setSettings; the key with another value
// where one is given.
QString feedbackAnswerLine(const QString& value = feedbackAnswerValue());
// A settings file that holds the answer and nothing else, as text and as GBK bytes.
QString feedbackAnswerText();
QByteArray feedbackAnswerFile();

}  // namespace testing_support
