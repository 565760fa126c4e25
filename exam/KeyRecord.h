#pragma once

#include <QString>

/// The answer-key record of one question in a run:
///     n.[ID](key)【score】{choice}<mark>《table》〖passage ID〗
/// It is the only store of the user's answer and its mark while the run lasts.
struct KeyFields {
    QString No;
    QString ID;
    QString Answer;
    QString Score;
    QString Choice;
    QString Mark;
    QString Table;
    QString TopicID;
};

/// How a question stands on the answer sheet.
enum class KeyState { Empty, Unanswered, Right, Wrong };

/// An unanswered record: choice empty, mark "0".
QString BuildKeyRecord(const QString& no, const QString& id, const QString& answer, const QString& score,
                       const QString& table, const QString& topicId);

/// Splits a record into its fields. The fields after the key are read from the end of the record,
/// where they stand, so a key (a model essay) may hold any marker character. An empty record gives
/// false and empty fields.
bool DecodeKeyFields(const QString& record, KeyFields* fields);

/// The record after the user chose letter: choice = letter; mark = the score when letter equals
/// the key exactly (case-sensitive), else "0". An empty record stays empty.
QString RewriteKeyRecord(const QString& record, const QString& letter);

/// Empty for an empty record; Unanswered while the choice is empty; Wrong when the mark is "0";
/// Right otherwise.
KeyState KeyRecordState(const QString& record);

/// The cell of question n (from 1) on a sheet 20 cells wide.
constexpr int kSheetColumns = 20;
inline int QuestionCol(int n) {
    return (n - 1) % kSheetColumns;
}
inline int QuestionRow(int n) {
    return (n - 1) / kSheetColumns;
}
