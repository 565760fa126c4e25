#pragma once

#include "TestBank.h"

#include <QString>
#include <QStringList>

// A small bank for exam runs.
// Paper 3 holds 14 questions, in run order:
//   1-6   Dialogue Completion, score 1, IDs 1 2 3 5 6 7 (ID 4 belongs to paper 4)
//   7-8   Reading Comprehension items of passage 1, score 0.5
//   9-11  Vocabulary and Structure, score 2
//   12-13 Cloze Test items of passage 1 (printed numbers 76 and 77), score 1
//   14    a Writing task whose model essay holds the key record's marker characters
// Paper 5: 10 Vocabulary and Structure questions, key A, score 2.
// Paper 6: 8 Vocabulary and Structure questions, key B, score 1.
// Paper 8: nothing.
namespace ExamFixture {

inline const QString kEssay = QStringLiteral("A Letter (model)\n《Dear Tom》 【greeting】 〖1〗 (thanks) <p> {x} [a].");
/// Keys of paper 3 in run order; the Writing task has none.
inline const QStringList kPaper3Keys = {"A", "B", "C", "D", "A", "B", "D", "A", "C", "C", "A", "A", "B"};

/// The lines, each ended with CR LF, as a report of a run is written.
inline QString Crlf(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

inline QString Q(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace('\'', "''") + QLatin1Char('\'');
}

inline QString Choice(const QString& table, int paper, const QString& topic, const QString& key, const QString& score) {
    return "insert into " + table +
           " (ExamTimeID, Topic, A, B, C, D, Answer, Score, Analysis, tbName, TopicID) values (" +
           QString::number(paper) + "," + Q(topic) + "," + Q(topic + " option A") + "," + Q(topic + " option B") + "," +
           Q(topic + " option C") + "," + Q(topic + " option D") + "," + Q(key) + "," + score + "," +
           Q("Analysis of " + topic) + "," + Q(table) + ",0);";
}

inline void Fill(TestBank& bank) {
    QString sql;
    const QString dc = QStringLiteral("tb_DialogueCompletion");
    const QString vs = QStringLiteral("tb_VocabularyAndStructure");
    for (int i = 0; i < 3; ++i)
        sql += Choice(dc, 3, "Dialogue " + QString::number(i + 1), kPaper3Keys[i], "1");
    sql += Choice(dc, 4, "Dialogue of paper 4", "A", "1");
    for (int i = 3; i < 6; ++i)
        sql += Choice(dc, 3, "Dialogue " + QString::number(i + 1), kPaper3Keys[i], "1");

    sql += "insert into tb_ReadingComprehensionTopic (Topic, Analysis, ExamTimeID, Score) values "
           "('The reading passage.\nSecond paragraph.', 'Main idea', 3, 0.5);";
    for (int i = 0; i < 2; ++i)
        sql += "insert into tb_ReadingComprehensionItem (ExamTimeID, TopicID, Question, A, B, C, D, Answer, Score, "
               "Analysis, tbName) values (3, 1, 'Reading question " +
               QString::number(i + 1) + "', 'ra', 'rb', 'rc', 'rd', " + Q(kPaper3Keys[6 + i]) +
               ", 0.5, 'Reading analysis', 'tb_ReadingComprehensionItem');";

    for (int i = 0; i < 3; ++i)
        sql += Choice(vs, 3, "Vocabulary " + QString::number(i + 1), kPaper3Keys[8 + i], "2");

    sql += "insert into tb_ClozeTestTopic (Topic, Analysis, ExamTimeID, Score) values "
           "('The cloze passage with __76__ and __77__.', 'Cloze idea', 3, 1);";
    for (int i = 0; i < 2; ++i)
        sql +=
            "insert into tb_ClozeTestItem (PaperID, ExamTimeID, TopicID, A, B, C, D, Answer, Score, Analysis, tbName) "
            "values (" +
            QString::number(76 + i) + ", 3, 1, 'ca', 'cb', 'cc', 'cd', " + Q(kPaper3Keys[11 + i]) +
            ", 1, 'Cloze analysis', 'tb_ClozeTestItem');";

    sql += "insert into tb_Writing (ExamTimeID, Topic, Analysis, Answer, Score, tbName, TopicID) values "
           "(3, 'Write a letter of thanks.', 'Plan the letter.', " +
           Q(kEssay) + ", 15, 'tb_Writing', 0);";

    for (int i = 0; i < 10; ++i)
        sql += Choice(vs, 5, "Paper 5 vocabulary " + QString::number(i + 1), "A", "2");
    for (int i = 0; i < 8; ++i)
        sql += Choice(vs, 6, "Paper 6 vocabulary " + QString::number(i + 1), "B", "1");
    bank.Exec(sql);
}

} // namespace ExamFixture
