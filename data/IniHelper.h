#pragma once

#include <QString>

/// Config.ini in the executable's directory. Every call locates, opens and closes the file anew,
/// so a change made by hand takes effect at the next read.

/// The stored text (at most 2047 characters), the default when the file or key is missing, or
/// empty text when the file cannot be read.
QString ReadIniString(const QString& section, const QString& key, const QString& defaultValue);
/// The stored integer (decimal, or hexadecimal after "0x"), the default when missing or not a
/// number, or -1 when the file cannot be read.
int ReadIniInteger(const QString& section, const QString& key, int defaultValue);
/// True when written; false when the write failed (the old value stays).
bool WriteIniString(const QString& section, const QString& key, const QString& value);

/// The full path of Config.ini.
QString IniFilePath();
/// Test seam: points Config.ini at another directory; an empty text restores the executable's.
void SetIniDirectory(const QString& directory);
