#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

/// Checks of the bank's text files (db/README.md lists the rules).
namespace BankCheck {

/// One finding. Errors make a file unfit to build or import; warnings only point at content
/// that differs from the exam's usual shape.
struct Problem {
    QString file;
    QString where; ///< "dialogue 3", "reading 2 question 4", "cloze 1 blank 78", "article 5"; empty for the file
    QString text;
    bool warning = false;
    /// "FILE: WHERE: TEXT", with "warning: " before WHERE for a warning.
    QString ToText() const;
};

bool HasErrors(const QList<Problem>& problems);

/// The papers (tb_ExamTime) a paper file may belong to, and where that list came from.
struct PaperNames {
    QMap<qint64, QString> names;
    QString source; ///< shown in messages, e.g. "db/base.json" or "the bank English.dll"
};

bool LoadBaseNames(const QString& baseFile, PaperNames* out, QString* error);
bool LoadBankNames(const QString& bankFile, const QString& password, PaperNames* out, QString* error);

enum class Kind { Paper, Guide, Base, Unknown };
Kind KindOf(const QJsonObject& document);

/// Checks one parsed file. names may be null: a paper's ID is then reported as not checkable.
void CheckDocument(const QString& file, const QJsonObject& document, const PaperNames* names, QList<Problem>* problems);

/// Checks files and folders. A folder holding papers/ is a whole db/ folder (base.json,
/// papers/*.json, guide.json, and their completeness); another folder stands for its *.json.
/// Paper IDs are checked against names when given, else against the base.json found in a
/// file's folder or the folder above it.
QList<Problem> CheckPaths(const QStringList& paths, const PaperNames* names);

/// Two dialogue or vocabulary questions whose topics are near-identical.
struct Overlap {
    QString fileA, whereA, fileB, whereB;
    int percent = 0;
    QString topicA, topicB;
};

/// Topic text reduced for comparison: lower case, punctuation and blank lines gone, single spaces.
QString NormalizeTopic(const QString& topic);
/// 1 for equal texts, falling towards 0 with their edit distance.
double Similarity(const QString& a, const QString& b);
/// Pairs of dialogue (and of vocabulary) questions over the paper files in dir (a papers folder
/// or a db/ folder) whose normalised topics are at least threshold similar, most similar first.
QList<Overlap> FindOverlaps(const QString& dir, double threshold, QStringList* errors);

} // namespace BankCheck
