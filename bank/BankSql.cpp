/*
 * Builds SQL statement texts for the question-bank editors by joining fragments through SqlText's
 * stream operator, and checks that the required fields are filled. Free-text values pass through
 * Q, which quotes them with QuoteSqlText. IDs, exam time IDs and most scores are spliced in bare,
 * so callers must pass them as numeric text. Each validator returns the message of the first
 * missing field, and an empty string means the values pass.
 */
#include "BankSql.h"

#include "StringHelper.h"

namespace {
// Quotes one text value for splicing; every free-text field below goes through it, numeric fields
// do not.
QString Q(const QString& text) {
    return QuoteSqlText(text);
}
const QString kComma = QStringLiteral(",");

// A value of blanks only counts as missing, so "  " fails just like "".
bool Missing(const QString& value) {
    return TrimBlanks(value).isEmpty();
}
} // namespace

// The id goes bare right after "=", so it must be numeric text such as "7".
QString SelectByIdSql(const QString& table, const QString& id) {
    return SqlText() << QStringLiteral(" select * ") << QStringLiteral(" from ") + table
                     << QStringLiteral(" where ID =") + id;
}

QString DeleteByIdSql(const QString& table, const QString& id) {
    return SqlText() << QStringLiteral(" delete from ") + table << QStringLiteral(" where ID =") + id;
}

// On an empty table SQL's max gives one row holding null.
QString MaxIdSql(const QString& table) {
    return QStringLiteral("select max(ID)  from ") + table;
}

// The value order follows the column list. ExamTimeID goes in bare, and so does Score unless
// quoteScore is set; tbName receives the table name itself and TopicID is quoted.
QString SingleInsertSql(const QString& table, const SingleQuestionValues& v, bool quoteScore) {
    return SqlText() << QStringLiteral(" insert into ") + table
                     << QStringLiteral("(ExamTimeID,Topic,A,B,C,D,Answer,Score,Analysis,tbName,TopicID)")
                     << QStringLiteral(" values(") + v.ExamTimeID + kComma + Q(v.Topic) + kComma
                     << Q(v.A) + kComma + Q(v.B) + kComma << Q(v.C) + kComma + Q(v.D) + kComma
                     << Q(v.Answer) + kComma + (quoteScore ? Q(v.Score) : v.Score) + kComma
                     << Q(v.Analysis) + kComma + Q(table) + kComma << Q(v.TopicID) + QStringLiteral(")");
}

// tbName and TopicID are left as they are, and Score is written bare whatever the insert did.
QString SingleUpdateSql(const QString& table, const SingleQuestionValues& v, const QString& id) {
    return SqlText() << QStringLiteral(" update ") + table + QStringLiteral(" set ")
                     << QStringLiteral(" ExamTimeID = ") + v.ExamTimeID + kComma
                     << QStringLiteral(" Topic=") + Q(v.Topic) + kComma << QStringLiteral(" A = ") + Q(v.A) + kComma
                     << QStringLiteral(" B = ") + Q(v.B) + kComma << QStringLiteral(" C = ") + Q(v.C) + kComma
                     << QStringLiteral(" D = ") + Q(v.D) + kComma << QStringLiteral(" Answer = ") + Q(v.Answer) + kComma
                     << QStringLiteral(" Score = ") + v.Score + kComma << QStringLiteral(" Analysis = ") + Q(v.Analysis)
                     << QStringLiteral(" where ID =") + id;
}

// Fields are checked in a fixed order (topic, options A to D, answer), and only the first gap is
// reported; with B blank the message names option B. Score, Analysis and ExamTimeID are not
// checked.
QString ValidateSingle(const SingleQuestionValues& v) {
    if (Missing(v.Topic))
        return QStringLiteral("请输入试题题目！");
    const QString* options[] = {&v.A, &v.B, &v.C, &v.D};
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        if (Missing(*options[i]))
            return QStringLiteral("请输入题目选项 ") + QLatin1String(letters[i]) + QStringLiteral(" ！");
    if (Missing(v.Answer))
        return QStringLiteral("请选择正确答案！");
    return QString();
}

// The main idea is stored in the Analysis column; ExamTimeID and Score go in bare.
QString PassageInsertSql(const QString& topicTable, const PassageValues& p) {
    return SqlText() << QStringLiteral(" insert into ") + topicTable
                     << QStringLiteral("(Topic, Analysis, ExamTimeID, Score) values ")
                     << QStringLiteral(" (") + Q(p.Topic) + kComma + Q(p.MainIdea) + kComma + p.ExamTimeID + kComma +
                            p.Score + QStringLiteral(")");
}

QString PassageUpdateSql(const QString& topicTable, const PassageValues& p, const QString& id) {
    return SqlText() << QStringLiteral(" update ") + topicTable + QStringLiteral(" set ")
                     << QStringLiteral(" ExamTimeID = ") + p.ExamTimeID + kComma
                     << QStringLiteral(" Topic=") + Q(p.Topic) + kComma
                     << QStringLiteral(" Analysis=") + Q(p.MainIdea) + kComma << QStringLiteral(" Score = ") + p.Score
                     << QStringLiteral(" where ID =") + id;
}

// Each item copies the passage's exam time and score and links to it through the quoted TopicLink;
// tbName is the fixed item-table name, not itemTable.
QString ReadingItemInsertSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item) {
    return SqlText() << QStringLiteral(" insert into ") + itemTable
                     << QStringLiteral("(ExamTimeID,TopicID,Question,A,B,C,D,Answer,Score,Analysis,tbName)")
                     << QStringLiteral(" values(") + p.ExamTimeID + kComma + Q(p.TopicLink) + kComma
                     << Q(item.Question) + kComma << Q(item.A) + kComma + Q(item.B) + kComma
                     << Q(item.C) + kComma + Q(item.D) + kComma << Q(item.Answer) + kComma + p.Score + kComma
                     << Q(item.Analysis) + kComma + Q(QStringLiteral("tb_ReadingComprehensionItem")) +
                            QStringLiteral(")");
}

// Like the reading insert, but with a leading bare PaperID from ClozePaperID and no Question
// column.
QString ClozeItemInsertSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item,
                           const QString& paperID) {
    return SqlText() << QStringLiteral(" insert into ") + itemTable
                     << QStringLiteral("(PaperID,ExamTimeID,TopicID,A,B,C,D,Answer,Score,Analysis,tbName)")
                     << QStringLiteral(" values(") + paperID + kComma + p.ExamTimeID + kComma + Q(p.TopicLink) + kComma
                     << Q(item.A) + kComma + Q(item.B) + kComma << Q(item.C) + kComma + Q(item.D) + kComma
                     << Q(item.Answer) + kComma + p.Score + kComma
                     << Q(item.Analysis) + kComma + Q(QStringLiteral("tb_ClozeTestItem")) + QStringLiteral(")");
}

// Built in steps because the Question assignment is optional; the row is chosen by item.ItemID,
// and TopicID comes from the topicID argument, not from p.TopicLink.
QString PassageItemUpdateSql(const QString& itemTable, const PassageValues& p, const PassageItemValues& item,
                             const QString& topicID, bool withQuestion) {
    SqlText sql;
    sql << QStringLiteral(" update ") + itemTable + QStringLiteral(" set ")
        << QStringLiteral(" ExamTimeID = ") + p.ExamTimeID + kComma << QStringLiteral(" TopicID=") + topicID + kComma;
    if (withQuestion)
        sql << QStringLiteral(" Question = ") + Q(item.Question) + kComma;
    sql << QStringLiteral(" A = ") + Q(item.A) + kComma << QStringLiteral(" B = ") + Q(item.B) + kComma
        << QStringLiteral(" C = ") + Q(item.C) + kComma << QStringLiteral(" D = ") + Q(item.D) + kComma
        << QStringLiteral(" Answer = ") + Q(item.Answer) + kComma << QStringLiteral(" Score = ") + p.Score + kComma
        << QStringLiteral(" Analysis = ") + Q(item.Analysis) << QStringLiteral(" where ID =") + item.ItemID;
    return sql;
}

// All items of one passage share its TopicID, so this returns them all; topicID is spliced bare.
QString ItemsSelectSql(const QString& itemTable, const QString& topicID) {
    return SqlText() << QStringLiteral(" select * ") << QStringLiteral(" from ") + itemTable
                     << QStringLiteral(" where TopicID = ") + topicID;
}

QString ItemsDeleteSql(const QString& itemTable, const QString& topicID) {
    return SqlText() << QStringLiteral(" delete from ") + itemTable << QStringLiteral(" where TopicID = ") + topicID;
}

// Tab 1 gives "76" and tab 10 gives "85"; with no range check, tab 0 gives "75".
QString ClozePaperID(int tab) {
    return QString::number(75 + tab);
}

// Stops at the first gap: topic, main idea, then for each item options A to D and the answer,
// items counted from 1. A missing C in the second item names item 2, option C. Question and
// Analysis are never checked, and an empty item list passes.
QString ValidatePassage(const PassageValues& p) {
    if (Missing(p.Topic))
        return QStringLiteral("请输入试题题目！");
    if (Missing(p.MainIdea))
        return QStringLiteral("请输入篇章大意！");
    for (int i = 0; i < p.Items.size(); ++i) {
        const PassageItemValues& item = p.Items.at(i);
        const QString n = QString::number(i + 1);
        const QString* options[] = {&item.A, &item.B, &item.C, &item.D};
        const char* letters[] = {"A", "B", "C", "D"};
        for (int k = 0; k < 4; ++k)
            if (Missing(*options[k]))
                return QStringLiteral("请输入第") + n + QStringLiteral("问选项 ") + QLatin1String(letters[k]) +
                       QStringLiteral(" ！");
        if (Missing(item.Answer))
            return QStringLiteral("请选择第") + n + QStringLiteral("问正确答案！");
    }
    return QString();
}

// The table name is fixed; TopicID and Score go in bare, while the single-question insert quotes
// TopicID.
QString WritingInsertSql(const WritingValues& w) {
    return SqlText() << QStringLiteral(" insert into ") + QStringLiteral("tb_Writing")
                     << QStringLiteral("(ExamTimeID, Topic, Analysis, Answer, Score, tbName, TopicID)")
                     << QStringLiteral(" values(") + w.ExamTimeID + kComma + Q(w.Topic) + kComma
                     << Q(w.Analysis) + kComma + Q(w.Answer) + kComma
                     << w.Score + kComma + Q(QStringLiteral("tb_Writing")) + kComma + w.TopicID + QStringLiteral(")");
}

QString WritingUpdateSql(const WritingValues& w, const QString& id) {
    return SqlText() << QStringLiteral(" update ") + QStringLiteral("tb_Writing") + QStringLiteral(" set ")
                     << QStringLiteral(" ExamTimeID = ") + w.ExamTimeID + kComma
                     << QStringLiteral(" Topic=") + Q(w.Topic) + kComma
                     << QStringLiteral(" Answer = ") + Q(w.Answer) + kComma
                     << QStringLiteral(" Score = ") + w.Score + kComma << QStringLiteral(" Analysis = ") + Q(w.Analysis)
                     << QStringLiteral(" where ID =") + id;
}

// All three text areas are required, checked in the order topic, analysis, answer.
QString ValidateWriting(const WritingValues& w) {
    if (Missing(w.Topic))
        return QStringLiteral("请输入写作要求！");
    if (Missing(w.Analysis))
        return QStringLiteral("请输入文题审析！");
    if (Missing(w.Answer))
        return QStringLiteral("请输入样文欣赏！");
    return QString();
}
