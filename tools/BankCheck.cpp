/*
 * Validates the bank's JSON files before build or import, and finds near-duplicate questions.
 * CheckPaths expands folders into files and reads each one once. For each paper it takes names
 * from the given PaperNames or from a base.json nearby, then runs CheckDocument, which picks the
 * paper, guide or base checks from "format". Every finding goes through a Checker bound to the
 * file into one Problem list, marked as an error or a warning. Whole db folders get extra checks
 * across files. FindOverlaps compares normalized dialogue and vocabulary topics pairwise by edit
 * distance.
 */
#include "BankCheck.h"

#include "BankFile.h"
#include "SqliteDatabase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace BankCheck {
namespace {

// The exam's usual paper: the counts and the total that a bundled paper should have.
constexpr int kDialogueCount = 15;
// Reading and cloze count passages; their questions per passage are kReadingItems and kClozeItems.
constexpr int kReadingCount = 4;
constexpr int kVocabularyCount = 40;
constexpr int kClozeCount = 1;
constexpr int kWritingCount = 1;
// The sum of all scores, where a passage's score counts once per item.
constexpr double kPaperTotal = 100;
constexpr int kReadingItems = 5;
constexpr int kClozeItems = 10;
// Cloze blanks are numbered from here: 76 to 85 for the ten items.
constexpr int kFirstBlank = 76;
// CheckPaths expects guide.json in a db folder to hold articles 1 to this number.
constexpr int kGuideTreeArticles = 23;

// The opening and closing markers of the exam's per-question key record: a key or score holding
// one of them would be cut short when the record is decoded.
const QString kMarkers = QStringLiteral("[]()【】{}<>《》〖〗");
// The markers that break a writing task's record, whose key field carries the whole essay:
// brackets and parentheses in an essay are harmless, these are not.
const QString kEssayMarkers = QStringLiteral("【】{}<>《》〖〗");

QString Quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Scans s in order and returns its first character that is found in markers, or an empty string if
// there is none.
QString FirstMarker(const QString& s, const QString& markers) {
    for (QChar c : s)
        if (markers.contains(c))
            return QString(c);
    return QString();
}

// Only a finite JSON number without a fraction passes: "3" as text, 3.5 and infinity all fail.
bool IsWhole(const QJsonValue& v) {
    return v.isDouble() && std::isfinite(v.toDouble()) && v.toDouble() == std::floor(v.toDouble());
}

// Every finding is appended with the bound file name, and Warn sets the warning flag. The helpers
// report a problem and return a neutral value, so one document's check goes on after an error and
// collects all of its problems.
class Checker {
public:
    Checker(const QString& file, QList<Problem>* out) : m_file(file), m_out(out) {}

    void Error(const QString& where, const QString& text) { m_out->append({m_file, where, text, false}); }
    void Warn(const QString& where, const QString& text) { m_out->append({m_file, where, text, true}); }

    // Reports each key of o that is not in allowed. Keys are visited in QJsonObject's sorted
    // order.
    void Keys(const QString& where, const QJsonObject& o, const QStringList& allowed) {
        for (const QString& k : o.keys())
            if (!allowed.contains(k))
                Error(where, QStringLiteral("unknown field ") + Quoted(k));
    }

    /// A text field; mandatory ones must hold more than blanks. label glosses the key.
    QString Text(const QString& where, const QJsonObject& o, const QString& key, bool mandatory,
                 const QString& label = QString()) {
        // For example, "\"a\" (option A)" when a label is given, or just "\"a\"" when it is not.
        const QString name = Quoted(key) + (label.isEmpty() ? QString() : QStringLiteral(" (") + label + ')');
        // A missing optional field returns empty without any report; a field that is not text also
        // returns empty after its error.
        if (!o.contains(key)) {
            if (mandatory)
                Error(where, QStringLiteral("no ") + name);
            return QString();
        }
        const QJsonValue v = o.value(key);
        if (!v.isString()) {
            Error(where, name + QStringLiteral(" must be text"));
            return QString();
        }
        // A mandatory field holding only blanks is reported, but its text is still returned.
        if (mandatory && v.toString().trimmed().isEmpty())
            Error(where, name + QStringLiteral(" is empty"));
        return v.toString();
    }

    /// An analysis may be empty in the bank, but every bundled question explains its answer.
    void Analysis(const QString& where, const QJsonObject& o) {
        const QJsonValue v = o.value(QLatin1String("analysis"));
        if (v.isUndefined())
            Warn(where, QStringLiteral("no \"analysis\""));
        else if (!v.isString())
            Error(where, QStringLiteral("\"analysis\" must be text"));
        else if (v.toString().trimmed().isEmpty())
            Warn(where, QStringLiteral("\"analysis\" is empty"));
    }

    // All four options are mandatory. Duplicates are compared after trimming across the six pairs.
    // Blank values are skipped there because they are already reported as empty.
    void Options(const QString& where, const QJsonObject& o) {
        const QStringList keys = {"a", "b", "c", "d"};
        QStringList values;
        for (const QString& k : keys)
            values << Text(where, o, k, true, QStringLiteral("option ") + k.toUpper());
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                if (!values[i].trimmed().isEmpty() && values[i].trimmed() == values[j].trimmed())
                    Error(where, QStringLiteral("options ") + keys[i].toUpper() + QStringLiteral(" and ") +
                                     keys[j].toUpper() + QStringLiteral(" are the same: ") + Quoted(values[i]));
    }

    // The marker test comes first, so "[A]" is reported for its marker, not as a wrong letter. "E"
    // passes the marker and blank tests and is then reported as "not one of A, B, C, D".
    void Answer(const QString& where, const QJsonObject& o) {
        if (!o.contains(QLatin1String("answer"))) {
            Error(where, QStringLiteral("no \"answer\""));
            return;
        }
        const QJsonValue v = o.value(QLatin1String("answer"));
        if (!v.isString()) {
            Error(where, QStringLiteral("\"answer\" must be one of the letters A, B, C, D"));
            return;
        }
        const QString answer = v.toString();
        const QString marker = FirstMarker(answer, kMarkers);
        if (!marker.isEmpty())
            Error(where, QStringLiteral("\"answer\" ") + Quoted(answer) + QStringLiteral(" holds ") + Quoted(marker) +
                             QStringLiteral(", a marker of the exam's key record"));
        else if (answer.trimmed().isEmpty())
            Error(where, QStringLiteral("\"answer\" is empty"));
        else if (answer.size() != 1 || answer[0] < QLatin1Char('A') || answer[0] > QLatin1Char('D'))
            Error(where, QStringLiteral("\"answer\" ") + Quoted(answer) + QStringLiteral(" is not one of A, B, C, D"));
    }

    /// The score as a number, 0 when it is missing or wrong (and reported).
    double Score(const QString& where, const QJsonObject& o) {
        if (!o.contains(QLatin1String("score"))) {
            Error(where, QStringLiteral("no \"score\""));
            return 0;
        }
        const QJsonValue v = o.value(QLatin1String("score"));
        if (v.isString()) {
            const QString marker = FirstMarker(v.toString(), kMarkers);
            if (!marker.isEmpty())
                Error(where, QStringLiteral("\"score\" ") + Quoted(v.toString()) + QStringLiteral(" holds ") +
                                 Quoted(marker) + QStringLiteral(", a marker of the exam's key record"));
            else
                Error(where, QStringLiteral("\"score\" ") + Quoted(v.toString()) +
                                 QStringLiteral(" must be a number, written without quotes"));
            return 0;
        }
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            Error(where, QStringLiteral("\"score\" must be a number"));
            return 0;
        }
        if (v.toDouble() <= 0) {
            Error(where,
                  QStringLiteral("\"score\" ") + RealToText(v.toDouble()) + QStringLiteral(" must be greater than 0"));
            return 0;
        }
        return v.toDouble();
    }

    /// The array under key; a missing one is empty, anything else is reported.
    QJsonArray List(const QString& where, const QJsonObject& o, const QString& key) {
        const QJsonValue v = o.value(key);
        if (v.isUndefined())
            return {};
        if (!v.isArray()) {
            Error(where, Quoted(key) + QStringLiteral(" must be a list"));
            return {};
        }
        return v.toArray();
    }

    bool Object(const QString& where, const QJsonValue& v) {
        if (v.isObject())
            return true;
        Error(where, QStringLiteral("must be an object { ... }"));
        return false;
    }

    // A wrong count is only a warning, with an empty location so it applies to the whole file. For
    // example, 14 dialogue questions gives "14 dialogue questions, the exam has 15".
    void Count(const QString& section, int found, int expected) {
        if (found != expected)
            Warn(QString(), QString::number(found) + QLatin1Char(' ') + section + QStringLiteral(", the exam has ") +
                                QString::number(expected));
    }

private:
    QString m_file;
    QList<Problem>* m_out;
};

// Checks the paper header against names, then every section, and adds up the scores to compare
// with kPaperTotal. With names null, only the header's ID check can fail; the sections are still
// checked.
void CheckPaper(Checker& c, const QJsonObject& doc, const PaperNames* names) {
    c.Keys(QString(), doc, {"format", "paper", "dialogue", "reading", "vocabulary", "cloze", "writing"});
    const QString paperWhere = QStringLiteral("paper");
    const QJsonValue paperValue = doc.value(QLatin1String("paper"));
    if (!paperValue.isObject()) {
        c.Error(paperWhere, QStringLiteral("no \"paper\": { \"id\": ..., \"name\": ... }"));
    } else {
        const QJsonObject paper = paperValue.toObject();
        c.Keys(paperWhere, paper, {"id", "name"});
        const QString name = c.Text(paperWhere, paper, QStringLiteral("name"), true);
        const QJsonValue id = paper.value(QLatin1String("id"));
        // The name is compared with the base only when the ID is valid and known, and only when
        // the name itself is not empty, so a missing name is reported once.
        if (!IsWhole(id) || id.toDouble() < 1) {
            c.Error(paperWhere, QStringLiteral("\"id\" must be a whole number from 1"));
        } else if (!names) {
            c.Error(paperWhere, QStringLiteral("cannot check paper ") + QString::number(id.toInteger()) +
                                    QStringLiteral(": no base.json found (use --base FILE or --db BANK)"));
        } else if (!names->names.contains(id.toInteger())) {
            c.Error(paperWhere, QStringLiteral("paper ") + QString::number(id.toInteger()) +
                                    QStringLiteral(" does not exist in ") + names->source);
        } else if (!name.isEmpty() && names->names.value(id.toInteger()) != name) {
            c.Error(paperWhere, QStringLiteral("\"name\" ") + Quoted(name) +
                                    QStringLiteral(" differs from the name of paper ") +
                                    QString::number(id.toInteger()) + QStringLiteral(" in ") + names->source + ": " +
                                    Quoted(names->names.value(id.toInteger())));
        }
    }

    // Sums the scores across all sections for the final worth check.
    double total = 0;
    const QStringList choiceKeys = {"topic", "a", "b", "c", "d", "answer", "score", "analysis"};
    // Dialogue and vocabulary questions share one shape, so one loop checks both.
    for (const QString& section : {QStringLiteral("dialogue"), QStringLiteral("vocabulary")}) {
        const QJsonArray list = c.List(QString(), doc, section);
        for (int i = 0; i < list.size(); ++i) {
            const QString where = section + QLatin1Char(' ') + QString::number(i + 1);
            if (!c.Object(where, list[i]))
                continue;
            const QJsonObject q = list[i].toObject();
            c.Keys(where, q, choiceKeys);
            c.Text(where, q, QStringLiteral("topic"), true);
            c.Options(where, q);
            c.Answer(where, q);
            total += c.Score(where, q);
            c.Analysis(where, q);
        }
        c.Count(section == QLatin1String("dialogue") ? QStringLiteral("dialogue questions")
                                                     : QStringLiteral("vocabulary questions"),
                list.size(), section == QLatin1String("dialogue") ? kDialogueCount : kVocabularyCount);
    }

    // In reading and cloze, the score belongs to the passage and counts for each item. A reading
    // passage with score 2 and 5 questions adds 10 to the total.
    for (const QString& section : {QStringLiteral("reading"), QStringLiteral("cloze")}) {
        const bool cloze = section == QLatin1String("cloze");
        const QJsonArray list = c.List(QString(), doc, section);
        for (int p = 0; p < list.size(); ++p) {
            const QString where = section + QLatin1Char(' ') + QString::number(p + 1);
            if (!c.Object(where, list[p]))
                continue;
            const QJsonObject passage = list[p].toObject();
            c.Keys(where, passage, {"topic", "analysis", "score", "items"});
            const QString text = c.Text(where, passage, QStringLiteral("topic"), true, QStringLiteral("the passage"));
            const double score = c.Score(where, passage);
            c.Analysis(where, passage);
            // Reported here because List treats a missing key as silently empty.
            if (!passage.contains(QLatin1String("items")))
                c.Error(where, QStringLiteral("no \"items\""));
            const QJsonArray items = c.List(where, passage, QStringLiteral("items"));
            const int expected = cloze ? kClozeItems : kReadingItems;
            // The size is checked only when items exist, so a missing list is not also reported as
            // "0 questions".
            if (passage.contains(QLatin1String("items")) && items.size() != expected)
                c.Error(where, QString::number(items.size()) +
                                   (cloze ? QStringLiteral(" blanks") : QStringLiteral(" questions")) +
                                   QStringLiteral(", a passage has ") + QString::number(expected));
            total += score * items.size();
            for (int i = 0; i < items.size(); ++i) {
                QString itemWhere =
                    where + (cloze ? QStringLiteral(" blank ") : QStringLiteral(" question ")) + QString::number(i + 1);
                if (!c.Object(itemWhere, items[i]))
                    continue;
                const QJsonObject q = items[i].toObject();
                if (cloze) {
                    c.Keys(itemWhere, q, {"paperId", "a", "b", "c", "d", "answer", "analysis"});
                    const QJsonValue id = q.value(QLatin1String("paperId"));
                    // The i-th blank must carry 76 + i; the third blank, i = 2, must be 78.
                    const int wanted = kFirstBlank + i;
                    if (!q.contains(QLatin1String("paperId")))
                        c.Error(itemWhere, QStringLiteral("no \"paperId\" (the blank's number, 76 to 85)"));
                    else if (!IsWhole(id) || id.toDouble() < kFirstBlank || id.toDouble() >= kFirstBlank + kClozeItems)
                        c.Error(itemWhere, QStringLiteral("\"paperId\" ") +
                                               (id.isDouble() ? RealToText(id.toDouble()) : Quoted(id.toString())) +
                                               QStringLiteral(" is not a blank number 76 to 85"));
                    else if (id.toInteger() != wanted)
                        c.Error(itemWhere, QStringLiteral("\"paperId\" ") + QString::number(id.toInteger()) +
                                               QStringLiteral(" where ") + QString::number(wanted) +
                                               QStringLiteral(" is expected: blanks run from 76 to 85 in order"));
                    // Looks for the blank's number anywhere in the passage text. Items past the
                    // tenth are already reported by the size check and are not looked for.
                    if (!text.isEmpty() && i < kClozeItems && !text.contains(QString::number(wanted)))
                        c.Warn(where, QStringLiteral("the passage does not show blank ") + QString::number(wanted));
                } else {
                    c.Keys(itemWhere, q, {"question", "a", "b", "c", "d", "answer", "analysis"});
                    c.Text(itemWhere, q, QStringLiteral("question"), true);
                }
                c.Options(itemWhere, q);
                c.Answer(itemWhere, q);
                c.Analysis(itemWhere, q);
            }
        }
        c.Count(cloze ? QStringLiteral("cloze passages") : QStringLiteral("reading passages"), list.size(),
                cloze ? kClozeCount : kReadingCount);
    }

    // A writing task's "answer" is the model essay, so it is tested against kEssayMarkers rather
    // than the letter check of Answer.
    const QJsonArray writing = c.List(QString(), doc, QStringLiteral("writing"));
    for (int i = 0; i < writing.size(); ++i) {
        const QString where = QStringLiteral("writing ") + QString::number(i + 1);
        if (!c.Object(where, writing[i]))
            continue;
        const QJsonObject q = writing[i].toObject();
        c.Keys(where, q, {"topic", "analysis", "answer", "score"});
        c.Text(where, q, QStringLiteral("topic"), true, QStringLiteral("the task"));
        const QString essay = c.Text(where, q, QStringLiteral("answer"), true, QStringLiteral("the model essay"));
        const QString marker = FirstMarker(essay, kEssayMarkers);
        if (!marker.isEmpty())
            c.Error(where, QStringLiteral("the model essay holds ") + Quoted(marker) +
                               QStringLiteral(", a marker of the exam's key record, and could not be shown"));
        total += c.Score(where, q);
        c.Analysis(where, q);
    }
    c.Count(QStringLiteral("writing tasks"), writing.size(), kWritingCount);

    // The tolerance absorbs rounding in sums of fractional scores such as 0.5.
    if (std::fabs(total - kPaperTotal) > 1e-9)
        c.Warn(QString(), QStringLiteral("the paper is worth ") + RealToText(total) +
                              QStringLiteral(" points, the exam ") + RealToText(kPaperTotal));
}

// Article IDs must be unique whole numbers from 1. Once an ID is valid, the location switches from
// the article's position to "article N". Each createDate must parse strictly as yyyy-MM-dd.
void CheckGuide(Checker& c, const QJsonObject& doc) {
    c.Keys(QString(), doc, {"format", "articles"});
    if (!doc.contains(QLatin1String("articles")))
        c.Error(QString(), QStringLiteral("no \"articles\""));
    const QJsonArray list = c.List(QString(), doc, QStringLiteral("articles"));
    QSet<qint64> seen;
    for (int i = 0; i < list.size(); ++i) {
        QString where = QStringLiteral("article at position ") + QString::number(i + 1);
        if (!c.Object(where, list[i]))
            continue;
        const QJsonObject a = list[i].toObject();
        const QJsonValue id = a.value(QLatin1String("id"));
        if (IsWhole(id) && id.toDouble() >= 1) {
            where = QStringLiteral("article ") + QString::number(id.toInteger());
            if (seen.contains(id.toInteger()))
                c.Error(where, QStringLiteral("the ID is used twice"));
            seen.insert(id.toInteger());
        } else {
            c.Error(where, QStringLiteral("\"id\" must be a whole number from 1"));
        }
        c.Keys(where, a, {"id", "title", "createDate", "content"});
        c.Text(where, a, QStringLiteral("title"), true);
        c.Text(where, a, QStringLiteral("content"), true);
        const QString date = c.Text(where, a, QStringLiteral("createDate"), true);
        if (!date.trimmed().isEmpty() && !QDate::fromString(date, QStringLiteral("yyyy-MM-dd")).isValid())
            c.Error(where,
                    QStringLiteral("\"createDate\" ") + Quoted(date) + QStringLiteral(" is not a date yyyy-MM-dd"));
    }
}

// examTimes entries carry "name", topicTypes entries carry "cnName". Duplicate IDs are tracked
// separately for each section, so an exam time and a topic type may share an ID.
void CheckBase(Checker& c, const QJsonObject& doc) {
    c.Keys(QString(), doc, {"format", "examTimes", "topicTypes"});
    for (const QString& section : {QStringLiteral("examTimes"), QStringLiteral("topicTypes")}) {
        const QString nameKey =
            section == QLatin1String("examTimes") ? QStringLiteral("name") : QStringLiteral("cnName");
        QSet<qint64> seen;
        const QJsonArray list = c.List(QString(), doc, section);
        for (int i = 0; i < list.size(); ++i) {
            const QString where = section + QLatin1Char(' ') + QString::number(i + 1);
            if (!c.Object(where, list[i]))
                continue;
            const QJsonObject o = list[i].toObject();
            c.Keys(where, o, {"id", nameKey});
            const QJsonValue id = o.value(QLatin1String("id"));
            if (!IsWhole(id) || id.toDouble() < 1)
                c.Error(where, QStringLiteral("\"id\" must be a whole number from 1"));
            else if (seen.contains(id.toInteger()))
                c.Error(where,
                        QStringLiteral("ID ") + QString::number(id.toInteger()) + QStringLiteral(" is used twice"));
            else
                seen.insert(id.toInteger());
            c.Text(where, o, nameKey, true);
        }
    }
}

// A read failure is reported against the file, without repeating its name.
QString StripFile(const QString& error, const QString& file) {
    const QString prefix = file + QStringLiteral(": ");
    return error.startsWith(prefix) ? error.mid(prefix.size()) : error;
}

// The base.json for a file: in its folder or the folder above (papers/ sits inside db/).
QString BaseFor(const QString& file) {
    // For db/papers/2005.json it tries db/papers/base.json and then db/base.json; it returns empty
    // if neither exists.
    QDir dir = QFileInfo(file).absoluteDir();
    for (int up = 0; up < 2; ++up) {
        const QString base = dir.filePath(QStringLiteral("base.json"));
        if (QFileInfo::exists(base))
            return base;
        if (!dir.cdUp())
            break;
    }
    return QString();
}

} // namespace

// Gives "file: warning: where: text"; the warning part appears only for warnings, and the where
// part only when it is not empty.
QString Problem::ToText() const {
    QString s = file + QStringLiteral(": ");
    if (warning)
        s += QStringLiteral("warning: ");
    if (!where.isEmpty())
        s += where + QStringLiteral(": ");
    return s + text;
}

// Warnings do not count, so a list holding only warnings passes.
bool HasErrors(const QList<Problem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return !p.warning; });
}

// The old names are cleared only after the file reads. An entry without an ID is stored under 0,
// and a repeated ID keeps the later name.
bool LoadBaseNames(const QString& baseFile, PaperNames* out, QString* error) {
    QJsonObject base;
    if (!BankFile::ReadJson(baseFile, &base, error))
        return false;
    out->names.clear();
    for (const QJsonValue& v : base.value(QLatin1String("examTimes")).toArray()) {
        const QJsonObject o = v.toObject();
        out->names.insert(o.value(QLatin1String("id")).toInteger(), o.value(QLatin1String("name")).toString());
    }
    out->source = QDir::cleanPath(baseFile);
    return true;
}

// Requires an existing file before opening the bank. A database exception becomes the error text,
// prefixed with the bank's path.
bool LoadBankNames(const QString& bankFile, const QString& password, PaperNames* out, QString* error) {
    if (!QFileInfo(bankFile).isFile()) {
        *error = bankFile + QStringLiteral(": no such bank");
        return false;
    }
    try {
        TSQLiteDatabase db(bankFile, password);
        auto t = db.GetTable(QStringLiteral("select ID, Name from tb_ExamTime order by ID"));
        out->names.clear();
        for (; !t->Eof(); t->Next())
            out->names.insert(t->FieldAsInteger(0), t->Fields(1));
    } catch (const ESQLiteException& e) {
        *error = bankFile + QStringLiteral(": ") + e.Message();
        return false;
    }
    out->source = QStringLiteral("the bank ") + bankFile;
    return true;
}

// A missing or non-text "format" reads as empty and gives Kind::Unknown.
Kind KindOf(const QJsonObject& document) {
    const QString format = document.value(QLatin1String("format")).toString();
    if (format == QLatin1String(BankFile::kPaperFormat))
        return Kind::Paper;
    if (format == QLatin1String(BankFile::kGuideFormat))
        return Kind::Guide;
    if (format == QLatin1String(BankFile::kBaseFormat))
        return Kind::Base;
    return Kind::Unknown;
}

void CheckDocument(const QString& file, const QJsonObject& document, const PaperNames* names,
                   QList<Problem>* problems) {
    Checker c(file, problems);
    switch (KindOf(document)) {
    case Kind::Paper:
        CheckPaper(c, document, names);
        break;
    case Kind::Guide:
        CheckGuide(c, document);
        break;
    case Kind::Base:
        CheckBase(c, document);
        break;
    case Kind::Unknown:
        c.Error(QString(), QStringLiteral("\"format\" must be \"") + BankFile::kPaperFormat + QStringLiteral("\", \"") +
                               BankFile::kGuideFormat + QStringLiteral("\" or \"") + BankFile::kBaseFormat + '"');
        break;
    }
}

// A folder containing papers/ is treated as a db folder and expands to base.json, then its paper
// files, then guide.json. Any other folder contributes its *.json files sorted by name. Each file
// is then read and checked once, and a paper ID that appears in two files is an error on the later
// one. Each db folder then gets the checks across files below.
QList<Problem> CheckPaths(const QStringList& paths, const PaperNames* names) {
    QList<Problem> problems;
    QStringList files;
    QStringList dbFolders;
    for (const QString& path : paths) {
        QFileInfo info(path);
        if (info.isDir()) {
            QDir dir(path);
            if (dir.exists(QStringLiteral("papers"))) {
                dbFolders << path;
                if (dir.exists(QStringLiteral("base.json")))
                    files << dir.filePath(QStringLiteral("base.json"));
                files << BankFile::PaperFiles(path);
                if (dir.exists(QStringLiteral("guide.json")))
                    files << dir.filePath(QStringLiteral("guide.json"));
            } else {
                for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
                    files << dir.filePath(name);
            }
        } else if (info.isFile()) {
            files << path;
        } else {
            problems.append({path, QString(), QStringLiteral("no such file or folder"), false});
        }
    }

    // Paths are compared in canonical form, so a file given both alone and through its folder is
    // checked once.
    QSet<QString> done;
    QMap<QString, PaperNames> bases;  // base.json path -> its papers
    QMap<qint64, QString> paperFiles; // paper ID -> first file holding it
    // Files that are not papers are recorded with ID 0, because a missing "paper" object yields 0.
    QMap<QString, qint64> idOfFile;   // canonical path of a readable file -> its paper ID (0 if none)
    for (const QString& file : files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (done.contains(canonical))
            continue;
        done.insert(canonical);
        QJsonObject doc;
        QString error;
        if (!BankFile::ReadJson(file, &doc, &error)) {
            problems.append({file, QString(), StripFile(error, file), false});
            continue;
        }
        idOfFile.insert(canonical, doc.value(QLatin1String("paper")).toObject().value(QLatin1String("id")).toInteger());
        // Names passed in take precedence. Otherwise each base.json is loaded once and cached, and
        // a base that fails to load is reported once and cached empty, so it is not read again.
        const PaperNames* fileNames = names;
        if (!fileNames && KindOf(doc) == Kind::Paper) {
            const QString base = BaseFor(file);
            if (!base.isEmpty()) {
                if (!bases.contains(base)) {
                    PaperNames loaded;
                    if (!LoadBaseNames(base, &loaded, &error))
                        problems.append({base, QString(), StripFile(error, base), false});
                    bases.insert(base, loaded);
                }
                fileNames = &bases[base];
            }
        }
        CheckDocument(file, doc, fileNames, &problems);
        // The first file to hold an ID keeps it; each later file holding the same ID is reported
        // against that first file.
        if (KindOf(doc) == Kind::Paper) {
            const QJsonObject paper = doc.value(QLatin1String("paper")).toObject();
            const QJsonValue id = paper.value(QLatin1String("id"));
            if (IsWhole(id)) {
                if (paperFiles.contains(id.toInteger()))
                    problems.append({file, QStringLiteral("paper"),
                                     QStringLiteral("paper ") + QString::number(id.toInteger()) +
                                         QStringLiteral(" is also in ") + paperFiles.value(id.toInteger()),
                                     false});
                else
                    paperFiles.insert(id.toInteger(), file);
            }
        }
    }

    // A whole db/ folder should hold every paper of its base, named as export names it, and the
    // articles that the guide tree opens.
    for (const QString& folder : dbFolders) {
        // Problems here are mostly warnings, except when base.json is missing or unreadable, which
        // is an error and skips the rest of the folder's checks.
        QDir dir(folder);
        PaperNames base;
        QString error;
        if (!dir.exists(QStringLiteral("base.json")) ||
            !LoadBaseNames(dir.filePath(QStringLiteral("base.json")), &base, &error)) {
            problems.append({dir.filePath(QStringLiteral("base.json")), QString(),
                             QStringLiteral("missing or unreadable; paper IDs cannot be checked"), false});
            continue;
        }
        QMap<qint64, QString> fileOfPaper;
        // Every paper file of the folder was read above; an unreadable one is already reported.
        for (const QString& file : BankFile::PaperFiles(folder)) {
            // Only files read in the first pass have an ID; files that could not be read are
            // skipped here.
            const auto read = idOfFile.constFind(QFileInfo(file).canonicalFilePath());
            if (read == idOfFile.cend())
                continue;
            const qint64 id = read.value();
            fileOfPaper.insert(id, file);
            if (base.names.contains(id)) {
                // A paper known to the base should carry the file name that export would give it;
                // a different name is only a warning.
                const QString wanted = BankFile::PaperFileName(id, base.names.value(id));
                if (QFileInfo(file).fileName() != wanted)
                    problems.append({file, QString(), QStringLiteral("export names this paper ") + wanted, true});
            }
        }
        // Each paper of the base with no file in papers/ is listed once, as a warning.
        for (auto it = base.names.cbegin(); it != base.names.cend(); ++it)
            if (!fileOfPaper.contains(it.key()))
                problems.append({dir.filePath(QStringLiteral("papers")), QString(),
                                 QStringLiteral("paper ") + QString::number(it.key()) + QStringLiteral(" (") +
                                     it.value() + QStringLiteral(") has no file"),
                                 true});
        QJsonObject guide;
        const QString guidePath = dir.filePath(QStringLiteral("guide.json"));
        QSet<qint64> articles;
        // An unreadable guide leaves the set empty, so all 23 articles are then listed as missing.
        if (BankFile::ReadJson(guidePath, &guide, &error))
            for (const QJsonValue& v : guide.value(QLatin1String("articles")).toArray())
                articles.insert(v.toObject().value(QLatin1String("id")).toInteger());
        QStringList missing;
        for (int id = 1; id <= kGuideTreeArticles; ++id)
            if (!articles.contains(id))
                missing << QString::number(id);
        if (!missing.isEmpty())
            problems.append({guidePath, QString(),
                             QStringLiteral("no article ") + missing.join(QStringLiteral(", ")) +
                                 QStringLiteral(" (the guide tree opens articles 1 to 23)"),
                             true});
    }
    return problems;
}

// Lowercases the topic, turns each run of underscores into a single " _ ", replaces every other
// character that is not a letter, digit, underscore or apostrophe with a space, and collapses
// spaces. "He ___ to school." becomes "he _ to school".
QString NormalizeTopic(const QString& topic) {
    QString s = topic.toLower();
    static const QRegularExpression blank(QStringLiteral("_+"));
    s.replace(blank, QStringLiteral(" _ "));
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        out += (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('\'')) ? c : QLatin1Char(' ');
    return out.simplified();
}

// Computes the Levenshtein distance, keeping only two rows of the table, and scales it by the
// longer length. "cat" and "cut" differ by 1 edit: 1 − 1/3 ≈ 0.67. Equal strings give 1, and one
// empty string against a non-empty one gives 0.
double Similarity(const QString& a, const QString& b) {
    if (a == b)
        return 1;
    const int n = a.size(), m = b.size();
    if (n == 0 || m == 0)
        return 0;
    QVector<int> prev(m + 1), cur(m + 1);
    for (int j = 0; j <= m; ++j)
        prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        cur[0] = i;
        for (int j = 1; j <= m; ++j)
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(prev, cur);
    }
    return 1.0 - double(prev[m]) / std::max(n, m);
}

// Accepts either a db folder or its papers folder. Pairs are formed only within a section, across
// and within files, and files that fail to read are added to errors. Results are sorted by
// percent, highest first; stable_sort keeps the file and position order among ties.
QList<Overlap> FindOverlaps(const QString& dir, double threshold, QStringList* errors) {
    QString papersDir = dir;
    if (QDir(dir).exists(QStringLiteral("papers")))
        papersDir = QDir(dir).filePath(QStringLiteral("papers"));
    struct Topic {
        QString file, where, text, normal;
    };
    const QString sections[] = {QStringLiteral("dialogue"), QStringLiteral("vocabulary")};
    QList<Topic> topicsOf[2];
    // Each file is read once for both sections.
    for (const QString& name : QDir(papersDir).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QString file = QDir(papersDir).filePath(name);
        QJsonObject doc;
        QString error;
        if (!BankFile::ReadJson(file, &doc, &error)) {
            errors->append(error);
            continue;
        }
        for (int s = 0; s < 2; ++s) {
            const QJsonArray list = doc.value(sections[s]).toArray();
            for (int i = 0; i < list.size(); ++i) {
                const QString text = list[i].toObject().value(QLatin1String("topic")).toString();
                topicsOf[s].append(
                    {name, sections[s] + QLatin1Char(' ') + QString::number(i + 1), text, NormalizeTopic(text)});
            }
        }
    }
    QList<Overlap> found;
    for (const QList<Topic>& topics : topicsOf) {
        for (int i = 0; i < topics.size(); ++i)
            for (int j = i + 1; j < topics.size(); ++j) {
                const QString& a = topics[i].normal;
                const QString& b = topics[j].normal;
                // The edit distance is at least the length difference: skip pairs that cannot reach the bar.
                const int longer = std::max(a.size(), b.size());
                // The length bound caps similarity at shorter / longer. With threshold 0.9,
                // lengths 50 and 60 give 0.83, so the pair is skipped without computing the
                // distance.
                if (longer == 0 || double(std::min(a.size(), b.size())) / longer < threshold)
                    continue;
                const double similarity = Similarity(a, b);
                if (similarity >= threshold)
                    found.append({topics[i].file, topics[i].where, topics[j].file, topics[j].where,
                                  int(std::floor(similarity * 100)), topics[i].text, topics[j].text});
            }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Overlap& x, const Overlap& y) { return x.percent > y.percent; });
    return found;
}

} // namespace BankCheck
