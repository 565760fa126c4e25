/*
 * Builds the SQL and message texts for tb_Guide articles. Title, content and date go through
 * QuoteSqlText, while IDs are appended to the statements as given.
 */
#include "GuideHelper.h"

#include "StringHelper.h"

QString GuideListSql() {
    return SqlText() << QStringLiteral(" select ID,Title ") << QStringLiteral(" from tb_Guide ")
                     << QStringLiteral(" order by ID desc ");
}

// This and GuideShowSql build the same select; they differ only in a space before the ID.
QString GuideLoadSql(const QString& id) {
    return SqlText() << QStringLiteral(" select Title,Content ") << QStringLiteral(" from tb_Guide ")
                     << QStringLiteral(" where ID = ") + id;
}

QString GuideShowSql(const QString& id) {
    return SqlText() << QStringLiteral(" select Title,Content ") << QStringLiteral(" from tb_Guide ")
                     << QStringLiteral(" where ID =") + id;
}

// createDate comes from the caller as text and is quoted like the title and content.
QString GuideInsertSql(const QString& title, const QString& content, const QString& createDate) {
    return SqlText() << QStringLiteral(" insert into tb_Guide(Title,Content,CreateDate) ")
                     << QStringLiteral(" values(") + QuoteSqlText(title) + QLatin1Char(',') + QuoteSqlText(content) +
                            QLatin1Char(',')
                     << QuoteSqlText(createDate) + QLatin1Char(')');
}

QString GuideUpdateSql(const QString& title, const QString& content, const QString& id) {
    // Only Title and Content are set, so CreateDate keeps its first value.
    return SqlText() << QStringLiteral(" update tb_Guide set ")
                     << QStringLiteral(" Title =") + QuoteSqlText(title) + QLatin1Char(',')
                     << QStringLiteral(" Content=") + QuoteSqlText(content) << QStringLiteral(" where ID =") + id;
}

// The row is matched by ID alone.
QString GuideDeleteSql(const QString& id) {
    return SqlText() << QStringLiteral(" delete from tb_Guide ") << QStringLiteral(" where ID =") + id;
}

QString GuideMissingText(const QString& id) {
    return QStringLiteral("没有该数据记录： ") + id + QStringLiteral(" ！");
}

QString GuideGoneText(const QString& id) {
    return QStringLiteral("该指南不存在或已删除：") + id + QStringLiteral("！");
}
