#pragma once
// The program's built-in texts about itself and the addresses they name.

#include <QString>

namespace options {

// The maker's blog page.
inline const QString kBlogAddress = QStringLiteral("http://blog.pellora.example.com/brackwell");

// Questions and answers, ending in the feedback mail address.
QString helpText();
// The introduction and the versions, newest first.
QString changeLog();
// Where updates are found.
QString updateNotice();

}  // namespace options
