/*
 * Helpers for cutting pieces out of text, trimming control characters, quoting SQL text literals
 * and joining SQL statement lines; each works on one string and keeps no state.
 */
#include "StringHelper.h"

QString TextBetween(const QString& text, const QString& open, const QString& close) {
    // Positions are worked 1-based. For "a[bc]d" with "[" and "]": p1 = 2, start = 3, p2 = 5,
    // count = 2, and mid(2, 2) gives "bc".
    int p1 = text.indexOf(open) + 1; // 1-based, 0 when absent
    int start = p1 + open.size();
    int p2 = text.indexOf(close) + 1;
    int count = p2 - start;
    if (count <= 0 || start < 1)
        return QString();
    return text.mid(start - 1, count);
}

QString TextBefore(const QString& text, int from, const QString& marker) {
    int p = text.indexOf(marker);
    if (p < 0)
        return QString();
    if (p <= from)
        return QString();
    return text.mid(from, p - from);
}

QString TrimBlanks(const QString& text) {
    int begin = 0;
    int end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString QuoteSqlText(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString SqlText::Text() const {
    QString out;
    for (const QString& line : m_lines)
        out += line + QLatin1String("\r\n");
    return out;
}
