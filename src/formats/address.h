#pragma once
// Which addresses the program hands to the desktop, and as what URL. Pure code:
// touches no OS.

#include <QString>
#include <QUrl>

namespace formats {

// The URL an address opens as, or an invalid URL when it may not be opened:
// - a web address: http or https with a host;
// - a mail address: a recipient, query keys only subject, body, cc and bcc;
// - the chat address "tencent://message/?uin=" and a percent-encoded value;
// - a bare host ("www.example.com", a path may follow): a web page.
// Files, programs and every other scheme are refused.
QUrl addressToUrl(const QString& address);

}  // namespace formats
