/*
 * Builds the SQL text behind the statistics windows and turns result rows into a mean accuracy.
 * ResultHistorySql and ListedRates work as a pair. The first selects the columns that the header's
 * constants number. The second walks the opened table and keeps the rate column of each row whose
 * NoRate flag is 0. MeanAccuracyText then averages those texts, skipping any it cannot read as a
 * number.
 */
#include "StatHelper.h"

#include "SqliteDatabase.h"
#include "StringHelper.h"

#include <QLocale>

QString ResultHistorySql(int topicType) {
    SqlText sql;
    // The time in full (all 19 characters), and the rate never NULL so that the column's kind does
    // not hang on the newest row; the trailing flag marks the rows that have no rate.
    sql << QStringLiteral(" select substr(ifnull(CreateDate,''),1,19) ,")
        << QStringLiteral(" tt.CnName, er.TopicCount,er.StuScore, ")
        << QStringLiteral(" er.AnswerRight,er.AnswerWrong,  ")
        << QStringLiteral(" Round( ifnull(er.AccuracyRate,0) * 100, 2) as AccuracyRate ,")
        << QStringLiteral(" er.AccuracyRate is null as NoRate ")
        << QStringLiteral(" from tb_TopicType tt, tb_ExamResult er ")
        << QStringLiteral(" where tt.ID = er.TopicTypeID ");
    // Any other value, such as 0 for "all", adds no filter, so every type is listed.
    if (topicType >= 1 && topicType <= 4)
        sql << QStringLiteral(" and er.TopicTypeID = ") + QString::number(topicType) + QLatin1Char(' ');
    sql << QStringLiteral(" order by er.ID desc ");
    return sql;
}

QStringList ListedRates(TSQLiteTable& table) {
    QStringList rates;
    // MoveFirst rewinds a table that was already read; the loop ends with the table at Eof.
    for (table.MoveFirst(); !table.Eof(); table.Next())
        if (table.FieldAsInteger(kHistoryNoRateColumn) == 0)
            rates << table.Fields(kHistoryRateColumn);
    return rates;
}

QString MeanAccuracyText(const QStringList& rates) {
    double sum = 0;
    int count = 0;
    // The text is taken by value, so removing the percent sign leaves the caller's list unchanged.
    for (QString text : rates) {
        // Only the first '%' is removed, so "75.5%" becomes "75.5".
        int percent = text.indexOf(QLatin1Char('%'));
        if (percent >= 0)
            text.remove(percent, 1);
        bool ok = false;
        // The database writes its numbers with a point, whatever the user's locale.
        double value = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok)
            continue;
        sum += value;
        ++count;
    }
    // An empty list, or one with no readable number, gives "0" instead of dividing by zero.
    if (count == 0)
        return QStringLiteral("0");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Example: "80" and "70.5" sum to 150.5 over 2, giving "75.25" with the user's decimal mark
    // and no grouping, so 1000 shows as "1000.00".
    return locale.toString(sum / count, 'f', 2);
}

QString ClearResultsSql() {
    // There is no where clause, so every row of every type goes.
    return SqlText() << QStringLiteral(" delete from tb_ExamResult ");
}

QString TopicCountSql() {
    SqlText sql;
    // Each branch counts one whole table without group by, so it yields exactly one row. The T
    // values differ, so union keeps all five rows.
    sql << QStringLiteral(" select 1 as T, '会话技巧' as TopicType, Count(*) as Total ")
        << QStringLiteral(" from tb_DialogueCompletion ") << QStringLiteral(" union ")
        << QStringLiteral(" select 2 as T,'阅读理解' as TopicType, Count(*) as Total ")
        << QStringLiteral(" from tb_ReadingComprehensionTopic ") << QStringLiteral(" union ")
        << QStringLiteral(" select 3 as T, '词汇和语法' as TopicType, Count(*) as Total ")
        << QStringLiteral(" from tb_VocabularyAndStructure ") << QStringLiteral(" union ")
        << QStringLiteral(" select 4 as T, '完形填空' as TopicType, Count(*) as Total ")
        << QStringLiteral(" from tb_ClozeTestTopic ") << QStringLiteral(" union ")
        << QStringLiteral(" select 5 as T, '短文写作' as TopicType, Count(*) as Total ")
        << QStringLiteral(" from tb_Writing ");
    return sql;
}
