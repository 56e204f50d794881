/*
 * Turns the UTF-8 spelling in kFeedbackAnswer into the strings tests need, each built from the
 * smaller ones; the file form is the text encoded as GBK.
 */
#include "support/feedback_answer.h"

#include "formats/gbk.h"

namespace testing_support {

QString feedbackAnswerValue() {
    return QString::fromUtf8(kFeedbackAnswer.value);
}

QString feedbackAnswerKeyLine() {
    return QString::fromUtf8(kFeedbackAnswer.key) + u'=' + feedbackAnswerValue();
}

QString feedbackAnswerLine(const QString& value) {
    return QString::fromUtf8(kFeedbackAnswer.section) + u'/' +
           QString::fromUtf8(kFeedbackAnswer.key) + u'=' + value;
}

QString feedbackAnswerText() {
    // Lines end in CR LF, as in the file.
    return u'[' + QString::fromUtf8(kFeedbackAnswer.section) + QStringLiteral("]\r\n") +
           feedbackAnswerKeyLine() + QStringLiteral("\r\n");
}

QByteArray feedbackAnswerFile() {
    return formats::gbk::encode(feedbackAnswerText());
}

}  // namespace testing_support
