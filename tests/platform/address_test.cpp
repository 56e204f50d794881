/*
 * formats::addressToUrl is checked against two tables: accepted addresses must encode to an exact
 * string, and refused ones must give an invalid QUrl. Each AddressCase pairs UTF-8 input with its
 * expected encoded form, where an empty form means refusal. A single parameterised test runs both
 * tables through GetParam().
 */
#include "formats/address.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* address;  // UTF-8
    const char* url;      // encoded form opened; empty: refused
};

// googletest uses this to show a case by its address in test output, instead of as raw struct
// bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.address;
}

class Address : public ::testing::TestWithParam<AddressCase> {};

TEST_P(Address, OpensOnlyWebMailAndChatAddresses) {
    const QUrl url = formats::addressToUrl(QString::fromUtf8(GetParam().address));
    const QByteArray expected(GetParam().url);
    if (expected.isEmpty())
        EXPECT_FALSE(url.isValid()) << url.toEncoded().constData();
    else
        EXPECT_EQ(url.toEncoded(), expected);
}

// Accepted inputs show the normal forms: scheme and host in lower case, surrounding spaces
// trimmed, a bare www host given http, and a mailto subject percent-encoded as UTF-8. The chat
// scheme is accepted even with an empty uin.
INSTANTIATE_TEST_SUITE_P(
    Accepted, Address,
    ::testing::Values(
        AddressCase{"http://www.example.com/a?b=c", "http://www.example.com/a?b=c"},
        AddressCase{"HTTPS://Example.com", "https://example.com"},
        AddressCase{"  www.example.com  ", "http://www.example.com"},
        AddressCase{"www.example.com:8080/x", "http://www.example.com:8080/x"},
        AddressCase{"mailto:a@b.c", "mailto:a@b.c"},
        AddressCase{"mailto:a@b.c?Subject=Tavelun 建议（反馈）",
                    "mailto:a@b.c?Subject=Tavelun%20%E5%BB%BA%E8%AE%AE%EF%BC%88%E5%8F%8D%E9%A6%88"
                    "%EF%BC%89"},
        AddressCase{"mailto:a@b.c?subject=x&BODY=y&cc=d@e.f&bcc=g@h.i",
                    "mailto:a@b.c?subject=x&BODY=y&cc=d@e.f&bcc=g@h.i"},
        AddressCase{"tencent://message/?uin=123456", "tencent://message/?uin=123456"},
        AddressCase{"tencent://message/?uin=", "tencent://message/?uin="},
        // The chat command's encoding of any text: "a&x=y/中" as GBK, then CR LF.
        AddressCase{"tencent://message/?uin=a%26x%3Dy%2F%D6%D0%0D%0A",
                    "tencent://message/?uin=a%26x%3Dy%2F%D6%D0%0D%0A"}));

// Refused inputs include empty or blank text, mailto with attachments, no recipient or a fragment,
// hosts missing after http, chat addresses with extra parameters, other hosts, dot segments,
// fragments or bad escapes, and any local path or other scheme.
INSTANTIATE_TEST_SUITE_P(
    Refused, Address,
    ::testing::Values(
        AddressCase{"", ""}, AddressCase{"   ", ""},
        AddressCase{"mailto:a@b.c?attach=/etc/passwd", ""},
        AddressCase{"mailto:a@b.c?subject=x&attachment=/etc/passwd", ""},
        AddressCase{"mailto:?subject=x", ""}, AddressCase{"mailto:a@b.c#x", ""},
        AddressCase{"http:///etc/passwd", ""}, AddressCase{"https:", ""},
        AddressCase{"tencent:/../../bin/sh", ""}, AddressCase{"tencent://message/?uin=123&x=y", ""},
        AddressCase{"tencent://message/../../bin/sh?uin=1", ""},
        AddressCase{"tencent://evil/?uin=1", ""}, AddressCase{"tencent://message/?uin=1/../x", ""},
        AddressCase{"tencent://message/?uin=1#x", ""},
        AddressCase{"tencent://message/?uin=%zz", ""}, AddressCase{"file:///etc/passwd", ""},
        AddressCase{"/etc/passwd", ""}, AddressCase{"~/x.txt", ""}, AddressCase{"./a.sh", ""},
        AddressCase{"javascript:alert(1)", ""}, AddressCase{"smb://host/share", ""},
        AddressCase{"C:\\Windows\\a.exe", ""}, AddressCase{"localhost", ""}));

}  // namespace
