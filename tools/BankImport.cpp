/*
 * Imports paper and guide text files into an existing bank in three phases. First every file is
 * read and checked against the bank's paper names, before the bank is opened for writing. Then,
 * with the bank open, the sources are searched for IDs repeated across the given files and for
 * rows already in the bank. Only if nothing was refused does a single transaction delete (with
 * replace) and insert every source. Source carries each accepted file between the phases, while
 * PaperSummary and ArticleIds derive the report line and the guide IDs from the parsed JSON.
 */
#include "BankImport.h"

#include "BankCheck.h"
#include "BankFile.h"
#include "SqliteDatabase.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QSet>

namespace BankImport {
namespace {

// One file that was read and is not base.json; the later phases treat any kind other than Paper as
// a guide.
struct Source {
    QString file;
    QJsonObject doc;
    BankCheck::Kind kind;
};

// Counts the entries of each section array and, for reading and cloze, sums the lengths of each
// passage's "items" array. A missing key counts as zero, because the absent value converts to an
// empty array. For example, two reading passages with 5 and 4 items give "2 reading passages (9
// questions)".
QString PaperSummary(const QJsonObject& doc) {
    auto count = [&](const char* key) { return doc.value(QLatin1String(key)).toArray().size(); };
    auto items = [&](const char* key) {
        int n = 0;
        for (const QJsonValue& p : doc.value(QLatin1String(key)).toArray())
            n += p.toObject().value(QLatin1String("items")).toArray().size();
        return n;
    };
    return QString::number(count("dialogue")) + QStringLiteral(" dialogue, ") + QString::number(count("reading")) +
           QStringLiteral(" reading passages (") + QString::number(items("reading")) + QStringLiteral(" questions), ") +
           QString::number(count("vocabulary")) + QStringLiteral(" vocabulary, ") + QString::number(count("cloze")) +
           QStringLiteral(" cloze passages (") + QString::number(items("cloze")) + QStringLiteral(" blanks), ") +
           QString::number(count("writing")) + QStringLiteral(" writing tasks");
}

// IDs come in file order, and duplicates within one file are kept, so the repeated-ID test in
// Import also refuses two articles with the same ID in one guide file.
QList<qint64> ArticleIds(const QJsonObject& guide) {
    QList<qint64> ids;
    for (const QJsonValue& v : guide.value(QLatin1String("articles")).toArray())
        ids << v.toObject().value(QLatin1String("id")).toInteger();
    return ids;
}

} // namespace

bool Import(const QString& bankFile, const QString& password, const QStringList& files, bool replace,
            QStringList* messages) {
    // The names come from the bank itself, so CheckDocument checks paper IDs against this bank; if
    // they cannot be loaded, no file is read.
    BankCheck::PaperNames names;
    QString error;
    if (!BankCheck::LoadBankNames(bankFile, password, &names, &error)) {
        messages->append(error);
        return false;
    }

    // Everything is read and checked before the bank is opened for writing.
    QList<Source> sources;
    QList<BankCheck::Problem> problems;
    bool refused = false;
    // A file that cannot be read, or that is base.json, sets refused but the loop goes on, so a
    // single run reports every unreadable file and every check problem together.
    for (const QString& file : files) {
        QJsonObject doc;
        if (!BankFile::ReadJson(file, &doc, &error)) {
            messages->append(error);
            refused = true;
            continue;
        }
        const BankCheck::Kind kind = BankCheck::KindOf(doc);
        if (kind == BankCheck::Kind::Base) {
            messages->append(file + QStringLiteral(": the papers and question types of a bank are fixed; "
                                                   "base.json is used only by build"));
            refused = true;
            continue;
        }
        BankCheck::CheckDocument(file, doc, &names, &problems);
        // Appended even when the check found errors; the HasErrors test below stops before any
        // source is used.
        sources.append({file, doc, kind});
    }
    // Warnings are reported too, but only errors and refusals block the import.
    for (const BankCheck::Problem& p : problems)
        messages->append(p.ToText());
    if (refused || BankCheck::HasErrors(problems)) {
        messages->append(bankFile + QStringLiteral(": nothing imported"));
        return false;
    }

    // Opening the bank and the existence queries sit inside the try, so an ESQLiteException from
    // them also ends as "nothing imported" with nothing written.
    try {
        TSQLiteDatabase db(bankFile, password);
        // Each ID maps to the last file that named it, and insert overwrites the value. With three
        // files naming paper 5, the second is reported as also in the first, and the third as also
        // in the second.
        QMap<qint64, QString> paperFile;
        QMap<qint64, QString> articleFile;
        for (const Source& s : sources) {
            if (s.kind == BankCheck::Kind::Paper) {
                const qint64 id = s.doc.value(QLatin1String("paper")).toObject().value(QLatin1String("id")).toInteger();
                const QString paper =
                    QStringLiteral("paper ") + QString::number(id) + QStringLiteral(" (") + names.names.value(id) + ')';
                // Repeated IDs among the given files are refused even when replace is set.
                if (paperFile.contains(id)) {
                    messages->append(s.file + QStringLiteral(": ") + paper + QStringLiteral(" is also in ") +
                                     paperFile.value(id));
                    refused = true;
                } else if (!replace && BankFile::PaperRowCount(db, id) > 0) {
                    messages->append(s.file + QStringLiteral(": ") + paper +
                                     QStringLiteral(" already has questions in ") + bankFile +
                                     QStringLiteral("; --replace replaces them"));
                    refused = true;
                }
                paperFile.insert(id, s.file);
            } else {
                for (qint64 id : ArticleIds(s.doc)) {
                    const QString article = QStringLiteral("article ") + QString::number(id);
                    if (articleFile.contains(id)) {
                        messages->append(s.file + QStringLiteral(": ") + article + QStringLiteral(" is also in ") +
                                         articleFile.value(id));
                        refused = true;
                    } else if (!replace && db.GetTable(QStringLiteral("select count(*) from tb_Guide where ID = ") +
                                                       QString::number(id))
                                                   ->FieldAsInteger(0) > 0) {
                        messages->append(s.file + QStringLiteral(": ") + article +
                                         QStringLiteral(" already exists in ") + bankFile +
                                         QStringLiteral("; --replace replaces it"));
                        refused = true;
                    }
                    articleFile.insert(id, s.file);
                }
            }
        }
        // Every source has been examined before this return, so all refusals are reported at once,
        // and no write has happened yet.
        if (refused) {
            messages->append(bankFile + QStringLiteral(": nothing imported"));
            return false;
        }

        // Report lines are held back and printed only after Commit, so "imported" appears only for
        // a transaction that committed.
        QStringList done;
        db.BeginTransaction();
        try {
            for (const Source& s : sources) {
                if (s.kind == BankCheck::Kind::Paper) {
                    const qint64 id =
                        s.doc.value(QLatin1String("paper")).toObject().value(QLatin1String("id")).toInteger();
                    // The old rows are deleted inside the same transaction, so a failure later in
                    // the loop brings them back on rollback.
                    if (replace)
                        BankFile::DeletePaper(db, id);
                    BankFile::InsertPaper(db, s.doc);
                    done << s.file + QStringLiteral(": paper ") + QString::number(id) + QStringLiteral(" (") +
                                names.names.value(id) + QStringLiteral("): ") + PaperSummary(s.doc);
                } else {
                    const QList<qint64> ids = ArticleIds(s.doc);
                    // Only the IDs this file carries are deleted; other articles stay.
                    if (replace)
                        for (qint64 id : ids)
                            db.ExecSQL(QStringLiteral("delete from tb_Guide where ID = ") + QString::number(id));
                    BankFile::InsertGuide(db, s.doc);
                    done << s.file + QStringLiteral(": ") + QString::number(ids.size()) + QStringLiteral(" articles");
                }
            }
            db.Commit();
        } catch (...) {
            db.Rollback();
            throw;
        }
        for (const QString& line : done)
            messages->append(QStringLiteral("imported ") + line);
    } catch (const ESQLiteException& e) {
        messages->append(bankFile + QStringLiteral(": ") + e.Message());
        messages->append(bankFile + QStringLiteral(": nothing imported"));
        return false;
    }
    return true;
}

} // namespace BankImport
