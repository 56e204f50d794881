#include "formats/ini.h"

#include <QList>
#include <QStringView>

#include "formats/gbk.h"

namespace formats::ini {
namespace {

struct Line {
    QStringView text;  // without its line end
    qsizetype end;     // offset just past its line end in the whole text
};

QList<Line> splitLines(QStringView text) {
    QList<Line> lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
        qsizetype end = i;
        if (end < n) end += (text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ? 2 : 1;
        lines.append({text.mid(start, i - start), end});
        start = end;
    }
    return lines;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.mid(b, e - b);
}

// Section name of a header line, or nullopt.
std::optional<QStringView> headerName(QStringView line) {
    const QStringView t = trimmed(line);
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    return trimmed(t.mid(1, close - 1));
}

std::optional<QStringView> keyName(QStringView line) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return std::nullopt;
    return trimmed(line.left(eq));
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(QStringView v) {
    v = trimmed(v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

// True when the line's bytes read back as this one line: no line break or NUL (nor a
// reserved character standing for one), and no reserved lead byte that would pair
// up with the next character's first byte.
bool staysOneLine(const QString& line) {
    const QByteArray bytes = formats::gbk::encode(line);
    if (bytes.contains('\r') || bytes.contains('\n') || bytes.contains('\0')) return false;
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (!formats::gbk::isRawByteChar(c)) continue;
        const QByteArray next = formats::gbk::encode(QStringView(line).mid(i + 1, 2));
        if (formats::gbk::isValidPair(static_cast<unsigned char>(c - formats::gbk::kRawByteBase),
                                      static_cast<unsigned char>(next[0])))
            return false;
    }
    return true;
}

// The lines to be written read back as meant: the header names the section, the
// entry names the key and is no header; neither spills into other lines.
bool readsBack(const QString& header, QStringView section, const QString& entry, QStringView key) {
    if (!staysOneLine(header) || !staysOneLine(entry)) return false;
    const auto headerSection = headerName(header);
    const auto entryKey = keyName(entry);
    return headerSection && *headerSection == section && !key.isEmpty() && !headerName(entry) &&
           entryKey && *entryKey == key;
}

// The section's header line and the index just past its last line; header = -1
// when the section is missing.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype last = -1;
};

SectionSpan findSection(const QList<Line>& lines, QStringView section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = headerName(lines[i].text);
        if (!name) continue;
        if (span.header >= 0) {
            span.last = i;
            return span;
        }
        if (sameName(*name, section)) span.header = i;
    }
    if (span.header >= 0) span.last = lines.size();
    return span;
}

}  // namespace

std::optional<QString> readValue(const QByteArray& file, const QString& section,
                                 const QString& key) {
    const QString text = formats::gbk::decode(file);
    const QList<Line> lines = splitLines(text);
    const SectionSpan span = findSection(lines, trimmed(section));
    if (span.header < 0) return std::nullopt;
    for (qsizetype i = span.header + 1; i < span.last; ++i) {
        const auto name = keyName(lines[i].text);
        if (name && sameName(*name, trimmed(key))) {
            const QStringView line = lines[i].text;
            return unquoted(line.mid(line.indexOf(u'=') + 1));
        }
    }
    return std::nullopt;
}

std::optional<QByteArray> writeValue(const QByteArray& file, const QString& section,
                                     const QString& key, const QString& value) {
    const QStringView sectionName = trimmed(section);
    const QStringView keyText = trimmed(key);
    const QString header = u'[' + sectionName.toString() + u']';
    const QString entry = keyText.toString() + u'=' + value;
    if (!readsBack(header, sectionName, entry, keyText)) return std::nullopt;
    const QString text = formats::gbk::decode(file);
    const QList<Line> lines = splitLines(text);
    const QString eol = text.contains(u"\r\n") || !text.contains(u'\n') ? QStringLiteral("\r\n")
                                                                        : QStringLiteral("\n");
    auto lineStart = [&](qsizetype i) { return i == 0 ? 0 : lines[i - 1].end; };
    const SectionSpan span = findSection(lines, sectionName);
    QString out;
    if (span.header < 0) {
        out = text;
        if (!out.isEmpty() && !out.endsWith(u'\n') && !out.endsWith(u'\r')) out += eol;
        out += header + eol + entry + eol;
        return formats::gbk::encode(out);
    }
    qsizetype lastContent = span.header;
    for (qsizetype i = span.header + 1; i < span.last; ++i) {
        const auto name = keyName(lines[i].text);
        if (name && sameName(*name, keyText)) {
            // Replace this line's text, keep its line end.
            const qsizetype start = lineStart(i);
            out = text.left(start) + entry + text.mid(start + lines[i].text.size());
            return formats::gbk::encode(out);
        }
        if (!trimmed(lines[i].text).isEmpty()) lastContent = i;
    }
    // Append after the section's last non-blank line.
    const qsizetype at = lines[lastContent].end;
    const bool needsBreak = at == text.size() && !text.endsWith(u'\n') && !text.endsWith(u'\r');
    out = text.left(at) + (needsBreak ? eol : QString()) + entry + eol + text.mid(at);
    return formats::gbk::encode(out);
}

}  // namespace formats::ini
