/*
 * Tests the GBK INI reader and writer. readValue and writeValue work on bytes in memory, while
 * read and write go through a path on a fake platform whose files can be marked unreadable or
 * unwritable. Case tables build file bytes from UTF-8 text. Each write case is compared byte for
 * byte and then read back. A refused write must return nothing and leave the stored file with no
 * write recorded.
 */
#include "formats/ini.h"

#include <gtest/gtest.h>

#include "formats/gbk.h"
#include "platform/profile_file.h"
#include "support/fake_platform.h"
#include "support/feedback_answer.h"

namespace {

// GBK bytes of UTF-8 source text.
QByteArray g(const char* utf8) {
    // Every case file is built here from readable source text, so the test only holds while the
    // GBK encoder round-trips the characters used.
    return formats::gbk::encode(QString::fromUtf8(utf8));
}
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// As the Windows program leaves it: GBK, CR LF, its own order of sections.
QByteArray windowsFile() {
    // The Tavelun section comes last, so keys added to it land at the very end of the file.
    return g(
        "[系统设置]\r\nXP风格=3\r\n启动时最小化=真\r\n总在最前=真\r\n"
        "[Tavelun]\r\n文件路径=C:\\文档\\a.txt\r\n");
}

// Bytes that are not GBK characters around the lines: a lead byte before a line
// end, 0x80 and 0xFF, a NUL, a lone lead byte at the very end; LF and CR LF mixed.
QByteArray messyFile(const QByteArray& value) {
    // The array holds a NUL. The length is taken as sizeof minus one so that only the terminator
    // is dropped, because building a QByteArray from the bare pointer would stop at the NUL.
    static const char tail[] = "y=\x80\xff\0z\n\n[b]\r\nz=\xfe";
    return QByteArray("[a]\nx=\xd6\r\n") + "k=" + value + "\r\n" +
           QByteArray(tail, sizeof tail - 1);
}

// One lookup: raw file bytes, the section and key asked for, and the UTF-8 text expected back.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* section;
    const char* key;
    std::optional<const char*> expected;  // UTF-8; nullopt = missing
};

// Lets gtest print just the case name in failure output, instead of dumping the raw bytes of the
// file.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FindsTheValue) {
    const ReadCase& c = GetParam();
    // The section and key are passed as QString. The reader has to match them against the GBK
    // names in the bytes, ignoring case and surrounding blanks.
    const auto value = formats::ini::readValue(c.file, u(c.section), u(c.key));
    if (c.expected) {
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, u(*c.expected));
    } else {
        // gtest builds the streamed message only when the expectation fails, which is exactly when
        // value holds something, so the unexpected text gets shown.
        EXPECT_FALSE(value.has_value()) << value->toStdString();
    }
}

// The lambda names each instance by its name field, giving test names such as
// Files/IniRead.FindsTheValue/windows_style. In these cases a key above every header belongs to no
// section. The first of two equal keys wins. Only one outer pair of matching quotes is stripped,
// and mismatched quotes stay in the value.
INSTANTIATE_TEST_SUITE_P(
    Files, IniRead,
    ::testing::Values(
        ReadCase{"windows_style", windowsFile(), "系统设置", "XP风格", "3"},
        ReadCase{"windows_on", windowsFile(), "系统设置", "总在最前", "真"},
        ReadCase{"windows_path", windowsFile(), "Tavelun", "文件路径", "C:\\文档\\a.txt"},
        ReadCase{"missing_file", QByteArray(), "Tavelun", "文件路径", std::nullopt},
        ReadCase{"missing_section", windowsFile(), testing_support::kFeedbackAnswer.section,
                 testing_support::kFeedbackAnswer.key, std::nullopt},
        ReadCase{"missing_key", windowsFile(), "Tavelun", "XP风格", std::nullopt},
        ReadCase{"key_of_another_section", windowsFile(), "Tavelun", "总在最前", std::nullopt},
        ReadCase{"key_before_any_section", g("k=1\r\n[s]\r\n"), "s", "k", std::nullopt},
        ReadCase{"empty_value", g("[s]\r\nk=\r\n"), "s", "k", ""},
        ReadCase{"section_name_case", g("[TAVELUN]\r\nx=1\r\n"), "tavelun", "x", "1"},
        ReadCase{"key_name_case", g("[s]\r\nAbC=1\r\n"), "s", "aBc", "1"},
        ReadCase{"blanks_around_names", g("  [ s ]  \r\n  k  =1\r\n"), "s", "k", "1"},
        ReadCase{"blanks_around_value", g("[s]\r\nk= \t a b \t\r\n"), "s", "k", "a b"},
        ReadCase{"double_quotes", g("[s]\r\nk= \" a b \" \r\n"), "s", "k", " a b "},
        ReadCase{"single_quotes", g("[s]\r\nk='x'\r\n"), "s", "k", "x"},
        ReadCase{"one_pair_only", g("[s]\r\nk=\"\"x\"\"\r\n"), "s", "k", "\"x\""},
        ReadCase{"unmatched_quotes", g("[s]\r\nk=\"x'\r\n"), "s", "k", "\"x'"},
        ReadCase{"equals_in_value", g("[s]\r\nk=a=b\r\n"), "s", "k", "a=b"},
        ReadCase{"first_of_two", g("[s]\r\nk=1\r\nk=2\r\n"), "s", "k", "1"},
        ReadCase{"no_final_line_break", g("[s]\r\nk=v"), "s", "k", "v"},
        ReadCase{"lf_only", g("[s]\nk=v\n[t]\nk=w\n"), "t", "k", "w"},
        ReadCase{"bytes_that_are_not_gbk", messyFile("v"), "a", "k", "v"},
        ReadCase{"section_after_messy_bytes", messyFile("v"), "b", "z", "\xef\x9f\xbe"}),
    [](const auto& info) { return std::string(info.param.name); });

// One write: the bytes before, the section, key and value to set, and the exact bytes expected
// after.
struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyThatKey) {
    const WriteCase& c = GetParam();
    const auto written = formats::ini::writeValue(c.before, u(c.section), u(c.key), u(c.value));
    ASSERT_TRUE(written.has_value());
    // Compared as spaced hex so that a mismatch shows which byte differs, not garbled GBK text.
    EXPECT_EQ(written->toHex(' '), c.after.toHex(' '));
    // The written bytes must also give the value back through the reader.
    EXPECT_EQ(formats::ini::readValue(*written, u(c.section), u(c.key)), u(c.value));
}

// In these cases an existing header keeps its case while the key line is rewritten with the
// caller's spelling. A new key goes straight after the last key of its section, before any blank
// lines. A file without a final break gets CR LF before the added line. LF-only files get LF
// lines, and names are trimmed before matching.
INSTANTIATE_TEST_SUITE_P(
    Files, IniWrite,
    ::testing::Values(
        WriteCase{"creates_the_file", QByteArray(), "Tavelun", "文件路径", "/home/a.txt",
                  g("[Tavelun]\r\n文件路径=/home/a.txt\r\n")},
        WriteCase{"replaces_in_windows_file", windowsFile(), "系统设置", "XP风格", "1",
                  g("[系统设置]\r\nXP风格=1\r\n启动时最小化=真\r\n总在最前=真\r\n"
                    "[Tavelun]\r\n文件路径=C:\\文档\\a.txt\r\n")},
        WriteCase{"clears_a_value", windowsFile(), "Tavelun", "文件路径", "",
                  g("[系统设置]\r\nXP风格=3\r\n启动时最小化=真\r\n总在最前=真\r\n"
                    "[Tavelun]\r\n文件路径=\r\n")},
        WriteCase{"replaces_whatever_the_case", g("[TAVELUN]\r\nKEY=old\r\n"), "tavelun", "key",
                  "new", g("[TAVELUN]\r\nkey=new\r\n")},
        WriteCase{"keeps_every_other_byte", messyFile("old"), "a", "k", "新", messyFile(g("新"))},
        WriteCase{"adds_after_the_last_key", g("[a]\r\nk=v\r\n\r\n\r\n[b]\r\nx=y\r\n"), "a", "m",
                  "1", g("[a]\r\nk=v\r\nm=1\r\n\r\n\r\n[b]\r\nx=y\r\n")},
        WriteCase{"adds_to_the_last_section", windowsFile(), "Tavelun", "x", "1",
                  windowsFile() + g("x=1\r\n")},
        WriteCase{"adds_to_an_empty_section", g("[a]\r\n[b]\r\n"), "a", "k", "v",
                  g("[a]\r\nk=v\r\n[b]\r\n")},
        WriteCase{"adds_a_section", windowsFile(), testing_support::kFeedbackAnswer.section,
                  testing_support::kFeedbackAnswer.key, testing_support::kFeedbackAnswer.value,
                  windowsFile() + testing_support::feedbackAnswerFile()},
        WriteCase{"no_final_break_replace", g("[a]\r\nk=v"), "a", "k", "w", g("[a]\r\nk=w")},
        WriteCase{"no_final_break_add_key", g("[a]\r\nk=v"), "a", "m", "1",
                  g("[a]\r\nk=v\r\nm=1\r\n")},
        WriteCase{"no_final_break_add_section", g("[a]\r\nk=v"), "b", "m", "1",
                  g("[a]\r\nk=v\r\n[b]\r\nm=1\r\n")},
        WriteCase{"lf_file_add_key", g("[a]\nk=v\n[b]\n"), "a", "m", "1",
                  g("[a]\nk=v\nm=1\n[b]\n")},
        WriteCase{"lf_file_add_section", g("[a]\nk=v\n"), "b", "m", "1", g("[a]\nk=v\n[b]\nm=1\n")},
        WriteCase{"names_trimmed", g("[a]\r\nk=v\r\n"), " a ", "\tk ", "w", g("[a]\r\nk=w\r\n")},
        // Reserved characters read from a file go back as their bytes.
        WriteCase{"bytes_that_are_not_gbk", g("[a]\r\n"), "a", "k", "\uF7FFa\uF7D6",
                  QByteArray::fromHex("5b615d0d0a6b3dff61d60d0a")},
        WriteCase{"user_defined_fe51", g("[a]\r\nk=v\r\n"), "a", "k", "\xee\xa0\x96",
                  QByteArray("[a]\r\nk=\xfe\x51\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// Replacing a value with the same text must give back the input bytes unchanged.
TEST(Ini, WritingTheSameValueChangesNothing) {
    EXPECT_EQ(formats::ini::writeValue(windowsFile(), u("系统设置"), u("总在最前"), u("真")),
              windowsFile());
}

// Section, key and value are QStrings here, so that NULs and reserved characters can be put in
// directly.
struct HostileCase {
    const char* name;
    QString section, key, value;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class IniHostile : public ::testing::TestWithParam<HostileCase> {};

// Names and values that would add or change other lines are refused, and
// nothing is written.
TEST_P(IniHostile, IsRefusedAndTheFileStays) {
    const HostileCase& c = GetParam();
    // Checked twice: first on the bytes in memory, then through the path.
    EXPECT_FALSE(formats::ini::writeValue(windowsFile(), c.section, c.key, c.value).has_value());

    // The fake platform keeps file contents in a map by path and records every write, so a refused
    // call can be shown to have written nothing.
    fake::Platform fakes;
    const QString path = fakes.settingsPath();
    fakes.files.contents[path] = windowsFile();
    EXPECT_FALSE(formats::ini::write(path, c.section, c.key, c.value));
    EXPECT_EQ(fakes.files.contents[path], windowsFile());
    // No write is attempted at all, not even one of the same bytes.
    EXPECT_TRUE(fakes.files.writes.isEmpty());
}

const QString kPathKey = u("文件路径");

// A key of only blanks trims to nothing. A key starting with a bracket would be read back as a
// section header. A section name holding a bracket or a line break would close its header early.
INSTANTIATE_TEST_SUITE_P(
    Values, IniHostile,
    ::testing::Values(
        HostileCase{"crlf_section_in_value", "Tavelun", kPathKey, "a\r\n[x]\r\nb=c"},
        HostileCase{"lf_key_in_value", "系统设置", "XP风格", u("\n文件路径=evil")},
        HostileCase{"cr_alone", "Tavelun", kPathKey, "a\r[系统设置]\rXP风格=2"},
        HostileCase{"nul", "Tavelun", kPathKey, QString::fromUtf16(u"a\0b", 3)},
        // Reserved characters standing for the bytes CR, LF and NUL.
        HostileCase{"raw_crlf", "Tavelun", kPathKey, QString::fromUtf16(u"a\uF70D\uF70A[x]")},
        HostileCase{"raw_lf", "Tavelun", kPathKey, QString::fromUtf16(u"a\uF70AXP风格=1")},
        HostileCase{"raw_nul", "Tavelun", kPathKey, QString::fromUtf16(u"a\uF700")},
        HostileCase{"break_in_key", "Tavelun", "k\r\nx", "1"},
        HostileCase{"equals_in_key", "Tavelun", "XP风格=1\r\nk", "1"},
        HostileCase{"empty_key", "Tavelun", " ", "1"},
        HostileCase{"key_line_read_as_header", "x", "[Tavelun]k", "1"},
        HostileCase{"bracket_in_section", "a]\r\n[Tavelun", "k", "1"},
        // A reserved lead byte would pair with the next byte: here it would swallow
        // the closing bracket, and the key would land in the section before.
        HostileCase{"raw_lead_pairs_in_value", "Tavelun", kPathKey, QString::fromUtf16(u"\uF7D6x")},
        HostileCase{"raw_lead_eats_bracket", QString::fromUtf16(u"\uF781"), kPathKey, "evil"}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing file reads as an empty QString. Writes create it and append sections in the order they
// are first written, with CR LF line ends.
TEST(Ini, ReadAndWriteThroughTheFiles) {
    fake::Platform fakes;
    const QString path = fakes.settingsPath();
    EXPECT_EQ(formats::ini::read(path, "Tavelun", kPathKey), QString());

    EXPECT_TRUE(formats::ini::write(path, "Tavelun", kPathKey, "/a.txt"));
    EXPECT_TRUE(formats::ini::write(path, "系统设置", "XP风格", "2"));
    EXPECT_EQ(formats::ini::read(path, "Tavelun", kPathKey), "/a.txt");
    EXPECT_EQ(formats::ini::read(path, "系统设置", "XP风格"), "2");
    EXPECT_EQ(fakes.files.contents[path],
              g("[Tavelun]\r\n文件路径=/a.txt\r\n[系统设置]\r\nXP风格=2\r\n"));
}

// An unreadable file reads as empty, and write refuses instead of building a new file from
// nothing.
TEST(Ini, UnreadableFileIsNeverReplaced) {
    fake::Platform fakes;
    const QString path = fakes.settingsPath();
    fakes.files.contents[path] = windowsFile();
    fakes.files.unreadable << path;

    EXPECT_EQ(formats::ini::read(path, "系统设置", "XP风格"), QString());
    EXPECT_FALSE(formats::ini::write(path, "Tavelun", kPathKey, "/b.txt"));
    EXPECT_TRUE(fakes.files.writes.isEmpty());

    // Marks the file readable again only to inspect it: the stored bytes are still the original
    // ones.
    fakes.files.unreadable.clear();
    EXPECT_EQ(fakes.files.contents[path], windowsFile());
}

// A write the platform rejects returns false. A later read still finds the old path, so no partial
// change is visible.
TEST(Ini, FailedWriteReportsFalseAndKeepsTheOldValue) {
    fake::Platform fakes;
    const QString path = fakes.settingsPath();
    fakes.files.contents[path] = windowsFile();
    fakes.files.unwritable << path;

    EXPECT_FALSE(formats::ini::write(path, "Tavelun", kPathKey, "/b.txt"));
    EXPECT_EQ(formats::ini::read(path, "Tavelun", kPathKey), u("C:\\文档\\a.txt"));
}

}  // namespace
