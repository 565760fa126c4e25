#pragma once

#include <QString>
#include <QStringList>

class TSQLiteTable;

/// Columns of the result-history statement: seven shown in the grid, then a flag that is 1 for a
/// row without an accuracy.
constexpr int kHistoryShownColumns = 7;
constexpr int kHistoryRateColumn = 6;
constexpr int kHistoryNoRateColumn = 7;

/// The result history, newest first; topicType 1 to 4 keeps only that type, any other value lists all.
QString ResultHistorySql(int topicType);

/// The percentage texts of the rows that carry an accuracy, from the first row on; the table is
/// left at its end.
QStringList ListedRates(TSQLiteTable& table);

/// The plain mean of the percentages with two decimals ("75.00"), or "0" when none can be read.
/// A leading "%" is ignored and a text that is no number is left out, so the mean never fails.
QString MeanAccuracyText(const QStringList& rates);

/// Deletes every stored result.
QString ClearResultsSql();

/// The question counts of the five types, one row each, in type order.
QString TopicCountSql();
