#pragma once

#include <QString>
#include <QStringList>

/// The text between the first `open` and the first `close` (searched from the start of the
/// text, not from after `open`); empty when that span is empty or negative.
QString TextBetween(const QString& text, const QString& open, const QString& close);

/// The text from position from + 1 (1-based) up to the first `marker`; empty when it is absent.
QString TextBefore(const QString& text, int from, const QString& marker);

/// The text without blanks and control characters (every character up to code 32) at either end;
/// unlike QString::trimmed, no-break and other Unicode spaces stay.
QString TrimBlanks(const QString& text);

/// A text value as an SQL literal: in single quotes, inner quotes doubled.
QString QuoteSqlText(const QString& value);

/// Statement text built line by line: every line, the last included, ends with CR LF.
class SqlText {
public:
    SqlText& operator<<(const QString& line) {
        m_lines << line;
        return *this;
    }
    QString Text() const;
    operator QString() const { return Text(); }

private:
    QStringList m_lines;
};
