/*
 * Locates Config.ini and reads or writes single keys through ProfileIni, mapping its three read
 * outcomes (found, missing, error) to each reader's return rules. The directory is the override
 * when one is set, else the executable's, and it is looked up again on every call.
 */
#include "IniHelper.h"

#include "ProfileIni.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Empty means no override, so SetIniDirectory with empty text returns to the executable's
// directory.
QString g_directory;
}

QString IniFilePath() {
    QString dir = g_directory.isEmpty() ? QCoreApplication::applicationDirPath() : g_directory;
    return QDir(dir).filePath(QStringLiteral("Config.ini"));
}

void SetIniDirectory(const QString& directory) { g_directory = directory; }

QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue) {
    ProfileIni::ReadStatus status;
    QString value = ProfileIni::Read(IniFilePath(), section, key, &status);
    switch (status) {
    case ProfileIni::ReadStatus::Found: return value;
    // The default is cut to 2047 characters, the same cap the header gives for stored text.
    case ProfileIni::ReadStatus::Missing: return defaultValue.left(2047);
    case ProfileIni::ReadStatus::Error: break;
    }
    return QString();
}

int ReadIniInteger(const QString& section, const QString& key, int defaultValue) {
    ProfileIni::ReadStatus status;
    QString value = ProfileIni::Read(IniFilePath(), section, key, &status);
    // A read error yields -1, which a caller cannot tell apart from a stored -1.
    if (status == ProfileIni::ReadStatus::Error)
        return -1;
    if (status == ProfileIni::ReadStatus::Missing)
        return defaultValue;
    bool ok = false;
    qint64 n = ProfileIni::ParseInteger(value, &ok);
    // A value above INT_MAX, such as 4294967296, parses as a qint64 but still falls back to the
    // default.
    if (!ok || n < INT_MIN || n > INT_MAX)
        return defaultValue;
    return static_cast<int>(n);
}

bool WriteIniString(const QString& section, const QString& key, const QString& value) {
    return ProfileIni::Write(IniFilePath(), section, key, value);
}
