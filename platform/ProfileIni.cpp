/*
 * Reads and rewrites single values in INI text files. Read and Write both start from ReadLines,
 * which turns the file into a list of lines with no byte-order mark and no line-end characters.
 * SectionOf and KeyOf then sort each line into header, entry or other, and SameName compares names
 * ignoring case. Write edits the list in memory and replaces the whole file in one step through
 * QSaveFile, with CRLF line ends. ParseInteger stands apart from the file helpers.
 */
#include "ProfileIni.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace ProfileIni {
namespace {

constexpr int kMaxValue = 2047;

// A missing file counts as success, with exists false and lines untouched, so callers treat it as
// an empty file; a directory or a file that cannot be opened fails. Example: "a\r\nb\r\n" becomes
// "a\nb\n", splits into a, b and an empty piece, and the empty piece is dropped.
bool ReadLines(const QString& file, QStringList* lines, bool* exists) {
    QFileInfo info(file);
    *exists = info.exists();
    if (!*exists)
        return true;
    QFile f(file);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    *lines = text.split(QLatin1Char('\n'));
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

// The section a line opens, or a null string when the line opens none.
QString SectionOf(const QString& line) {
    QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return QString();
}

bool KeyOf(const QString& line, QString* key, QString* value) {
    QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    // Splits at the first '=', so "a = b=c" gives key "a" and value "b=c".
    int eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString Read(const QString& file, const QString& section, const QString& key, ReadStatus* status) {
    QStringList lines;
    bool exists = false;
    if (!ReadLines(file, &lines, &exists)) {
        *status = ReadStatus::Error;
        return QString();
    }
    *status = ReadStatus::Missing;
    // Lines before the first header belong to no section and never match. Each header turns
    // matching on or off, so a section repeated further down is searched again, and the first
    // matching key wins.
    bool inSection = false;
    for (const QString& line : lines) {
        QString s = SectionOf(line);
        if (!s.isNull()) {
            inSection = SameName(s, section);
            continue;
        }
        QString k, v;
        if (inSection && KeyOf(line, &k, &v) && SameName(k, key)) {
            // One pair of matching quotes, single or double, is stripped before the length cut.
            if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
                v = v.mid(1, v.size() - 2);
            *status = ReadStatus::Found;
            return v.left(kMaxValue);
        }
    }
    return QString();
}

bool Write(const QString& file, const QString& section, const QString& key, const QString& value) {
    QStringList lines;
    bool exists = false;
    if (!ReadLines(file, &lines, &exists))
        return false;
    // The rename below would replace even a read-only file; honour the file's protection.
    if (exists && !QFileInfo(file).isWritable())
        return false;
    // The value is written as given, with no quotes or escaping added.
    const QString entry = key + QLatin1Char('=') + value;
    // Only the first section with the name counts: sectionEnd is the next header after it, and
    // keyLine is the first matching key between the two.
    int sectionStart = -1, sectionEnd = -1, keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString s = SectionOf(lines[i]);
        if (!s.isNull()) {
            if (sectionStart >= 0 && sectionEnd < 0)
                sectionEnd = i;
            if (sectionStart < 0 && SameName(s, section))
                sectionStart = i;
            continue;
        }
        QString k, v;
        if (sectionStart >= 0 && sectionEnd < 0 && keyLine < 0 && KeyOf(lines[i], &k, &v) && SameName(k, key))
            keyLine = i;
    }
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionStart >= 0) {
        // Example: [A], x=1, a blank line, [B], with a new key for A. at starts at 3 and steps
        // back over the blank line to 2, so the key lands right after x=1.
        int at = sectionEnd < 0 ? lines.size() : sectionEnd;
        // Keep blank lines that separate sections after the new key.
        while (at > sectionStart + 1 && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, entry);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return out.commit();
}

// Leading and trailing spaces are ignored, and "0x1F" gives 31. A sign before "0x" leaves the text
// to decimal parsing, which rejects it.
qint64 ParseInteger(const QString& text, bool* ok) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return t.mid(2).toLongLong(ok, 16);
    return t.toLongLong(ok, 10);
}

} // namespace ProfileIni
