#pragma once

#include "StringHelper.h"

#include <QString>

/// Every article, newest first: ID and Title.
QString GuideListSql();
/// Title and Content of one article, for the editor.
QString GuideLoadSql(const QString& id);
/// Title and Content of one article, for the viewer.
QString GuideShowSql(const QString& id);
QString GuideInsertSql(const QString& title, const QString& content, const QString& createDate);
/// Changes Title and Content; CreateDate stays.
QString GuideUpdateSql(const QString& title, const QString& content, const QString& id);
QString GuideDeleteSql(const QString& id);

/// The viewer's error text for an ID without a row.
QString GuideMissingText(const QString& id);
/// The editor's status text for an article that is gone.
QString GuideGoneText(const QString& id);
