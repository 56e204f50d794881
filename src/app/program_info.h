#pragma once
#include <QString>

// Version text shown in the title strip, the tray tip and message boxes.
inline const QString kProgramVersionText = QStringLiteral("TavelunV2.4");
inline const QString kProgramTitle = QStringLiteral("Tavelun");

// Filter of the dialogs that open text files (the blank after "*.*" belongs to it).
inline const QString kTextFileFilter = QStringLiteral("文本文件（*.txt）|*.txt|所有文件|*.* ");

// Community forum page, opened from the status strip and the tool windows.
inline const QString forumAddress = QStringLiteral("http://bbs.pellora.example.com");
// Feedback mail address.
inline const QString kFeedbackMailAddress = QStringLiteral("feedback@pellora.example.com");
inline const QString kFeedbackMailSubject = QStringLiteral("?Subject=Tavelun 建议（反馈）");
// The value stored once the feedback window has been answered.
inline const QString kFeedbackAnsweredMarker = QStringLiteral("Brackwell");
