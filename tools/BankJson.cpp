/*
 * Serialises a parsed bank document into one fixed byte form by writing JSON by hand. WriteObject
 * and WriteValue recurse into each other, passing down the key under which a value sits as its
 * context. KeyOrder turns that context into the preferred key order, and array elements inherit
 * their array's key. WriteString escapes byte by byte over UTF-8, and NumberText fixes the form of
 * numbers, so equal documents give equal bytes.
 */
#include "BankJson.h"

#include <QJsonArray>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace BankJson {
namespace {

// Key order of each kind of object, found by the key that holds it (its array's key for array
// elements); "" is the document itself. The three document kinds share "" and "format".
QStringList KeyOrder(const QString& context, const QJsonObject& o) {
    // The choice order serves dialogue and vocabulary, and the passage order serves reading and
    // cloze.
    static const QStringList choice = {"topic", "a", "b", "c", "d", "answer", "score", "analysis"};
    static const QStringList passage = {"topic", "analysis", "score", "items"};
    // The document kind is judged by content: "articles" marks a guide, "examTimes" or
    // "topicTypes" marks a base file, and anything else gets the paper order.
    if (context.isEmpty()) {
        if (o.contains(QLatin1String("articles")))
            return {"format", "articles"};
        if (o.contains(QLatin1String("examTimes")) || o.contains(QLatin1String("topicTypes")))
            return {"format", "examTimes", "topicTypes"};
        return {"format", "paper", "dialogue", "reading", "vocabulary", "cloze", "writing"};
    }
    if (context == QLatin1String("paper") || context == QLatin1String("examTimes"))
        return {"id", "name"};
    if (context == QLatin1String("topicTypes"))
        return {"id", "cnName"};
    if (context == QLatin1String("dialogue") || context == QLatin1String("vocabulary"))
        return choice;
    if (context == QLatin1String("reading") || context == QLatin1String("cloze"))
        return passage;
    if (context == QLatin1String("items"))
        return {"paperId", "question", "a", "b", "c", "d", "answer", "analysis"};
    if (context == QLatin1String("writing"))
        return {"topic", "analysis", "answer", "score"};
    if (context == QLatin1String("articles"))
        return {"id", "title", "createDate", "content"};
    // An unknown context has no preferred keys, so all its keys come out in sorted order.
    return {};
}

void WriteString(QByteArray& out, const QString& s) {
    out += '"';
    const QByteArray utf8 = s.toUtf8();
    for (char c : utf8) {
        // The unsigned copy is needed because char may be signed, and a byte such as 0xC3 would
        // then compare below 0x20 and be escaped.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (u < 0x20)
                out += "\\u00" + QByteArray::number(u, 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

// Declared ahead because WriteObject and WriteValue call each other.
void WriteValue(QByteArray& out, const QJsonValue& v, const QString& context, int depth);

void Indent(QByteArray& out, int depth) {
    out += QByteArray(depth * 2, ' ');
}

// Keys named by KeyOrder that the object has come first, in that order, followed by the rest in
// sorted order. Each member goes on its own line at depth + 1, with its key passed as the child's
// context.
void WriteObject(QByteArray& out, const QJsonObject& o, const QString& context, int depth) {
    if (o.isEmpty()) {
        out += "{}";
        return;
    }
    QStringList keys;
    for (const QString& k : KeyOrder(context, o))
        if (o.contains(k))
            keys << k;
    QStringList rest = o.keys(); // already sorted
    for (const QString& k : rest)
        if (!keys.contains(k))
            keys << k;
    out += "{\n";
    for (int i = 0; i < keys.size(); ++i) {
        Indent(out, depth + 1);
        WriteString(out, keys[i]);
        out += ": ";
        WriteValue(out, o.value(keys[i]), keys[i], depth + 1);
        out += i + 1 < keys.size() ? ",\n" : "\n";
    }
    Indent(out, depth);
    out += '}';
}

// Null and Undefined both print "null", and an empty array prints "[]". Array elements get the
// array's own key as context, so the objects inside "items" use the items order.
void WriteValue(QByteArray& out, const QJsonValue& v, const QString& context, int depth) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += v.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        out += NumberText(v.toDouble());
        break;
    case QJsonValue::String:
        WriteString(out, v.toString());
        break;
    case QJsonValue::Object:
        WriteObject(out, v.toObject(), context, depth);
        break;
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        if (a.isEmpty()) {
            out += "[]";
            break;
        }
        out += "[\n";
        for (int i = 0; i < a.size(); ++i) {
            Indent(out, depth + 1);
            WriteValue(out, a.at(i), context, depth + 1);
            out += i + 1 < a.size() ? ",\n" : "\n";
        }
        Indent(out, depth);
        out += ']';
        break;
    }
    }
}

} // namespace

// An integral value below 2^53 in magnitude prints through qint64, so 76.0 gives "76"; the bound
// keeps the cast exact and inside qint64. Larger or fractional values use the shortest 'g' form,
// so 0.5 gives "0.5" and 1e20 gives "1e+20". A value of -0.0 passes the floor test and prints as
// "0".
QByteArray NumberText(double value) {
    if (!std::isfinite(value))
        return "null"; // JSON has no infinities; Qt reads them back as null too
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return QByteArray::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toLatin1();
}

// The empty context selects the document-level key order.
QByteArray Canonical(const QJsonObject& document) {
    QByteArray out;
    WriteObject(out, document, QString(), 0);
    out += '\n';
    return out;
}

} // namespace BankJson
