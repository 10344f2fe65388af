/*
 * Turns texts into one INI group and back, through two public functions that share the text mark
 * and the hex digit test but no changing state. Writing marks a text, then escapes it, then quotes
 * it. Reading undoes this in reverse: readLine cuts the bytes into logical lines, readIniText
 * tracks the section and splits at the equals sign, unescapedValue takes off quotes and escapes,
 * and unmarkedText removes the mark last. A change on one side needs its mirror on the other, or a
 * text stops coming back the same.
 */
#include "initext.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Writer and reader both ask this, so the digits the writer escapes after a \x are those the
// reader would have swallowed.
bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

const QString textMark = QStringLiteral("@String(");

// QSettings marks a text of its own types with a leading @, and doubles one a text begins
// with; a text with a null character it marks whole.
QString markedText(const QString &text)
{
    if (text.contains(QChar::Null)) {
        return textMark + text + QLatin1Char(')');
    }
    return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
}

QByteArray escapedValue(const QString &text)
{
    QByteArray result;
    // One encoder serves the whole loop because a character outside the BMP arrives as two
    // surrogates, and it holds the first until the second comes.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    // After a \x or \0 escape a hex digit would be read as part of it.
    bool escapeNextIfDigit = false;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=') {
            needsQuotes = true;
        }
        // The flag stays set here, so a run of hex digits is escaped to its end: U+0001 followed
        // by "ab" becomes \x1\x61\x62.
        if (escapeNextIfDigit && isHexDigit(ch)) {
            result += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (ch) {
        case '\0':
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(ch);
            break;
        default:
            if (ch <= 0x1F) {
                result += "\\x" + QByteArray::number(ch, 16);
                escapeNextIfDigit = true;
            } else {
                result += toUtf8(QStringView(&c, 1));
            }
        }
    }
    // Unquoted, a comma would make a list, a semicolon would end the line, and outer spaces would
    // be trimmed on reading. A tab needs no check, having become \t above.
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' ')) {
        result = '"' + result + '"';
    }
    return result;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// One logical line from `pos`: quotes and escaped line ends go on across line ends, and a
// semicolon outside quotes ends the line; a comment line is skipped whole.
struct Line
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// Moves pos past the line it finds; start and equals count from the beginning of data, not of the
// line. False means the data has run out, since a line found holds at least one byte.
bool readLine(QByteArrayView data, qsizetype &pos, Line &line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && isSpace(data.at(line.start))) {
        ++line.start;
    }
    qsizetype i = line.start;
    while (i < size) {
        const char ch = data.at(i);
        ++i;
        if (ch == '=') {
            if (!inQuotes && line.equals == -1) {
                line.equals = i - 1;
            }
        } else if (ch == '\n' || ch == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                // The line end stays unread and out of the length; the next call skips it as
                // leading space.
                --i;
                break;
            }
        } else if (ch == '\\') {
            // The byte after a backslash is jumped over unseen, so \" does not toggle the quotes
            // and an escaped line end does not stop the line; CR and LF together count as one end.
            if (i < size) {
                const char escaped = data.at(i++);
                if (i < size) {
                    const char next = data.at(i);
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) {
                        ++i;
                    }
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else if (ch == ';') {
            if (i == line.start + 1) {
                while (i < size && data.at(i) != '\n' && data.at(i) != '\r') {
                    ++i;
                }
                while (i < size && isSpace(data.at(i))) {
                    ++i;
                }
                line.start = i;
            } else if (!inQuotes) {
                // Left for the next call, which meets the semicolon first and skips it as a
                // comment: a=1;b=2 gives a=1 alone.
                --i;
                break;
            }
        }
    }
    pos = i;
    line.length = i - line.start;
    return line.length > 0;
}

// Characters below limit came from escapes and stay: a\x20 followed by two plain spaces decodes to
// four characters with limit 2, and is cut back to "a ".
void chopTrailingSpaces(QString &text, qsizetype limit)
{
    qsizetype n = text.size();
    while (n > limit
           && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t'))) {
        --n;
    }
    text.truncate(n);
}

// The value as a text, or none where QSettings would read a list.
std::optional<QString> unescapedValue(QByteArrayView str)
{
    static const char escapeCodes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                          {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                          {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QString result;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    const qsizetype size = str.size();
    const auto skipSpaces = [&] {
        while (i < size && (str.at(i) == ' ' || str.at(i) == '\t')) {
            ++i;
        }
    };
    skipSpaces();
    qsizetype chopLimit = 0;
    while (i < size) {
        const char ch = str.at(i);
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                break;
            }
            const char code = str.at(i++);
            bool named = false;
            for (const auto &escape : escapeCodes) {
                if (code == escape[0]) {
                    result += QLatin1Char(escape[1]);
                    named = true;
                    break;
                }
            }
            if (named) {
                chopLimit = result.size();
                continue;
            }
            if (code == 'x' || (code >= '0' && code <= '7')) {
                const bool hex = code == 'x';
                char16_t value = hex ? 0 : char16_t(code - '0');
                if (hex && (i >= size || !isHexDigit(str.at(i)))) {
                    chopLimit = result.size();
                    continue;
                }
                // Takes digits for as long as they come, which is why escapedValue also escapes a
                // hex digit that follows such an escape. The value keeps its low 16 bits: \x1F600
                // ends as U+F600.
                while (i < size) {
                    const char digit = str.at(i);
                    if (hex && isHexDigit(digit)) {
                        value = char16_t(value * 16
                                         + (digit <= '9'   ? digit - '0'
                                            : digit <= 'F' ? digit - 'A' + 10
                                                           : digit - 'a' + 10));
                    } else if (!hex && digit >= '0' && digit <= '7') {
                        value = char16_t(value * 8 + (digit - '0'));
                    } else {
                        break;
                    }
                    ++i;
                }
                result += QChar(value);
                chopLimit = result.size();
                continue;
            }
            // An escaped line end joins two lines and adds nothing to the text, nor does an
            // unknown escape: a\qb reads as ab.
            if ((code == '\n' || code == '\r') && i < size) {
                const char next = str.at(i);
                if ((next == '\n' || next == '\r') && next != code) {
                    ++i;
                }
            }
            chopLimit = result.size();
        } else if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = result.size();
            }
        } else if (ch == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            // Starting at i + 1 guarantees progress and lets a comma inside quotes open a run:
            // "a,b" is read as a, then as ,b.
            qsizetype j = i + 1;
            while (j < size && str.at(j) != '\\' && str.at(j) != '"' && str.at(j) != ',') {
                ++j;
            }
            result += fromUtf8(str.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        chopTrailingSpaces(result, chopLimit);
    }
    return result;
}

// QSettings' own types are "@Name(...)"; "@@" stands for one @.
std::optional<QString> unmarkedText(const QString &text)
{
    // Tested first, so that a doubled @ is not taken for a type: @@Size(1 2) is the text @Size(1
    // 2).
    if (text.startsWith(QLatin1String("@@"))) {
        return text.sliced(1);
    }
    if (text.startsWith(textMark) && text.endsWith(QLatin1Char(')'))) {
        return text.sliced(textMark.size(), text.size() - textMark.size() - 1);
    }
    if (text.startsWith(QLatin1Char('@')) && text.endsWith(QLatin1Char(')'))) {
        const qsizetype open = text.indexOf(QLatin1Char('('));
        const QStringView name = QStringView(text).sliced(1, open < 0 ? 0 : open - 1);
        // The name must be letters only and not empty: @Size(1 2) gives none, while @(x) and
        // @a1(x) stay texts.
        if (!name.isEmpty()
            && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); })) {
            return std::nullopt;
        }
    }
    return text;
}

} // namespace

QByteArray iniGroupText(const QString &group, const QList<std::pair<QString, QString>> &values)
{
    QByteArray text = '[' + group.toUtf8() + "]\n";
    for (const auto &[key, value] : values) {
        // Marking comes before escaping, because the reader unescapes first and looks for the mark
        // afterwards. Group and key go out as plain UTF-8, so the caller must pick names that need
        // no escaping.
        text += key.toUtf8() + '=' + escapedValue(markedText(value)) + '\n';
    }
    return text;
}

std::optional<QMap<QString, std::optional<QString>>> readIniText(QByteArrayView text)
{
    // A UTF-8 byte order mark would otherwise join the first line and hide a [ there.
    if (text.startsWith("\xef\xbb\xbf")) {
        text = text.sliced(3);
    }
    QMap<QString, std::optional<QString>> values;
    QString section;
    bool ok = true;
    qsizetype pos = 0;
    Line line;
    while (readLine(text, pos, line)) {
        const QByteArrayView content = text.sliced(line.start, line.length);
        if (content.startsWith('[')) {
            const qsizetype end = content.indexOf(']');
            if (end < 0) {
                ok = false;
            }
            const QString name =
                QString::fromUtf8(content.sliced(1, (end < 0 ? content.size() : end) - 1))
                    .trimmed();
            // General, in upper or lower case, gives an empty prefix, as for keys before the first
            // section; [a] gives a/, so b=1 below it is stored as a/b.
            section = name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0
                          ? QString()
                          : name + QLatin1Char('/');
            continue;
        }
        if (line.equals < 0) {
            continue;
        }
        const qsizetype equals = line.equals - line.start;
        const QString key = QString::fromUtf8(content.first(equals).trimmed());
        std::optional<QString> value = unescapedValue(content.sliced(equals + 1));
        // A key met again replaces the earlier value. A list or other type keeps its key with
        // none, which differs from a key absent from the map.
        values.insert(section + key, value ? unmarkedText(*value) : std::nullopt);
    }
    if (!ok) {
        return std::nullopt;
    }
    return values;
}
