#include "KeyRecord.h"

#include "StringHelper.h"

namespace {

const QString kScoreOpen = QStringLiteral("【");
const QString kScoreClose = QStringLiteral("】");
const QString kTableOpen = QStringLiteral("《");
const QString kTableClose = QStringLiteral("》");
const QString kTopicOpen = QStringLiteral("〖");
const QString kTopicClose = QStringLiteral("〗");

QString Compose(const KeyFields& f) {
    return f.No + QLatin1String(".[") + f.ID + QLatin1String("](") + f.Answer + QLatin1Char(')') + kScoreOpen +
           f.Score + kScoreClose + QLatin1Char('{') + f.Choice + QLatin1String("}<") + f.Mark + QLatin1Char('>') +
           kTableOpen + f.Table + kTableClose + kTopicOpen + f.TopicID + kTopicClose;
}

// Reads one field that ends at `end` (exclusive) with `close` and opens with the last `open`
// before it. Returns the position of the opening marker, or -1 when the shape does not fit.
int FieldBefore(const QString& text, int end, const QString& open, const QString& close, QString* value) {
    int closeAt = end - close.size();
    if (closeAt < open.size() || text.mid(closeAt, close.size()) != close)
        return -1;
    int openAt = text.lastIndexOf(open, closeAt - 1);
    if (openAt < 0)
        return -1;
    *value = text.mid(openAt + open.size(), closeAt - openAt - open.size());
    return openAt;
}

// Decodes a record as it is built: number and ID from the front, everything after the key from
// the back, the key being whatever lies between.
bool DecodeStrict(const QString& r, KeyFields* f) {
    int end = r.size();
    if ((end = FieldBefore(r, end, kTopicOpen, kTopicClose, &f->TopicID)) < 0)
        return false;
    if ((end = FieldBefore(r, end, kTableOpen, kTableClose, &f->Table)) < 0)
        return false;
    if ((end = FieldBefore(r, end, QStringLiteral("<"), QStringLiteral(">"), &f->Mark)) < 0)
        return false;
    if ((end = FieldBefore(r, end, QStringLiteral("{"), QStringLiteral("}"), &f->Choice)) < 0)
        return false;
    if ((end = FieldBefore(r, end, kScoreOpen, kScoreClose, &f->Score)) < 0)
        return false;
    int keyClose = end - 1;
    int dot = r.indexOf(QLatin1Char('.'));
    if (dot < 0 || keyClose < 0 || r.at(keyClose) != QLatin1Char(')') || r.mid(dot + 1, 1) != QLatin1String("["))
        return false;
    int idClose = r.indexOf(QLatin1Char(']'), dot + 2);
    if (idClose < 0 || idClose + 1 > keyClose - 1 || r.at(idClose + 1) != QLatin1Char('('))
        return false;
    f->No = r.left(dot);
    f->ID = r.mid(dot + 2, idClose - dot - 2);
    f->Answer = r.mid(idClose + 2, keyClose - idClose - 2);
    return true;
}

// A record of another shape (edited by hand, say): each field between the first of its markers.
void DecodeLoose(const QString& r, KeyFields* f) {
    f->No = TextBefore(r, 0, QStringLiteral("."));
    f->ID = TextBetween(r, QStringLiteral("["), QStringLiteral("]"));
    f->Answer = TextBetween(r, QStringLiteral("("), QStringLiteral(")"));
    f->Score = TextBetween(r, kScoreOpen, kScoreClose);
    f->Choice = TextBetween(r, QStringLiteral("{"), QStringLiteral("}"));
    f->Mark = TextBetween(r, QStringLiteral("<"), QStringLiteral(">"));
    f->Table = TextBetween(r, kTableOpen, kTableClose);
    f->TopicID = TextBetween(r, kTopicOpen, kTopicClose);
}

} // namespace

QString BuildKeyRecord(const QString& no, const QString& id, const QString& answer, const QString& score,
                       const QString& table, const QString& topicId) {
    return Compose({no, id, answer, score, QString(), QStringLiteral("0"), table, topicId});
}

bool DecodeKeyFields(const QString& record, KeyFields* fields) {
    *fields = KeyFields();
    if (record.isEmpty())
        return false;
    // DecodeLoose sets every field, so what a failed strict decoding left is overwritten.
    if (!DecodeStrict(record, fields))
        DecodeLoose(record, fields);
    return true;
}

QString RewriteKeyRecord(const QString& record, const QString& letter) {
    if (record.isEmpty())
        return record;
    KeyFields f;
    if (DecodeStrict(record, &f)) {
        f.Mark = letter == f.Answer ? f.Score : QStringLiteral("0");
        f.Choice = letter;
        return Compose(f);
    }
    // Not a record this program built: change only the first choice and mark fields.
    DecodeLoose(record, &f);
    QString r = record;
    const QString mark = letter == f.Answer ? f.Score : QStringLiteral("0");
    int at = r.indexOf(QLatin1Char('{') + f.Choice + QLatin1Char('}'));
    if (at >= 0)
        r.replace(at, f.Choice.size() + 2, QLatin1Char('{') + letter + QLatin1Char('}'));
    at = r.indexOf(QLatin1Char('<') + f.Mark + QLatin1Char('>'));
    if (at >= 0)
        r.replace(at, f.Mark.size() + 2, QLatin1Char('<') + mark + QLatin1Char('>'));
    return r;
}

KeyState KeyRecordState(const QString& record) {
    KeyFields f;
    if (!DecodeKeyFields(record, &f))
        return KeyState::Empty;
    if (f.Choice.isEmpty())
        return KeyState::Unanswered;
    return f.Mark == QLatin1String("0") ? KeyState::Wrong : KeyState::Right;
}
