#pragma once

// Statement texts, captured values and mandatory checks of the question editors. Everything here is
// plain text work with no window in it.

#include "StringHelper.h"

#include <QString>
#include <QVector>

// ---- any table ----
/// " select * " / " from " + table / " where ID =" + id
QString SelectByIdSql(const QString& table, const QString& id);
/// " delete from " + table / " where ID =" + id
QString DeleteByIdSql(const QString& table, const QString& id);
/// The highest ID of a table, the same text GetMaxValue runs.
QString MaxIdSql(const QString& table);

// ---- Dialogue Completion, Vocabulary and Structure ----
struct SingleQuestionValues {
    QString ExamTimeID;
    QString Topic;
    QString A, B, C, D;
    QString Answer;
    QString Score;
    QString Analysis;
    QString TopicID;
};
/// quoteScore: Dialogue Completion writes its score quoted in the insert.
QString SingleInsertSql(const QString& table, const SingleQuestionValues& v, bool quoteScore);
QString SingleUpdateSql(const QString& table, const SingleQuestionValues& v, const QString& id);
/// The message of the first missing value, empty when all are there.
QString ValidateSingle(const SingleQuestionValues& v);

// ---- Reading Comprehension, Cloze Test ----
struct PassageItemValues {
    QString ItemID;   ///< "0" for an item the passage does not have yet
    QString Question; ///< Reading Comprehension only, as typed
    QString A, B, C, D;
    QString Answer;
    QString Analysis;
};
struct PassageValues {
    QString ExamTimeID;
    QString Score;
    QString Topic;
    QString MainIdea;
    QString TopicLink; ///< the passage ID the items point to
    QVector<PassageItemValues> Items;
};
QString PassageInsertSql(const QString& topicTable, const PassageValues& p);
QString PassageUpdateSql(const QString& topicTable, const PassageValues& p, const QString& id);
QString ReadingItemInsertSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item);
QString ClozeItemInsertSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item,
                           const QString& paperID);
/// withQuestion: Reading Comprehension items carry a question text.
QString PassageItemUpdateSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item,
                             const QString& topicID, bool withQuestion);
/// " select * " / " from " + item table / " where TopicID = " + id
QString ItemsSelectSql(const QString& itemTable, const QString& topicID);
/// " delete from " + item table / " where TopicID = " + id
QString ItemsDeleteSql(const QString& itemTable, const QString& topicID);
/// The blank's number on the paper for Cloze Test tab n (1-based): 76 to 85.
QString ClozePaperID(int tab);
QString ValidatePassage(const PassageValues& p);

// ---- Writing ----
struct WritingValues {
    QString ExamTimeID;
    QString Score;
    QString Topic;
    QString Analysis;
    QString Answer;
    QString TopicID;
};
QString WritingInsertSql(const WritingValues& w);
QString WritingUpdateSql(const WritingValues& w, const QString& id);
QString ValidateWriting(const WritingValues& w);
