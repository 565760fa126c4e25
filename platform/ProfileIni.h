#pragma once

#include <QString>

/// INI files with the semantics of the classic profile functions: section and key names match
/// without regard to case, a missing file or key gives the caller's default, values are cut at
/// 2047 characters, and the first write creates the file. Writes replace the whole file
/// atomically (temporary file, then rename), so a crash never leaves half a file behind.
namespace ProfileIni {

enum class ReadStatus { Found, Missing, Error };

/// Reads one value. status says whether it was found, missing (file, section or key) or the
/// file could not be read.
QString Read(const QString& file, const QString& section, const QString& key, ReadStatus* status);

/// Writes one value, creating the file and section when needed; false when the write failed.
bool Write(const QString& file, const QString& section, const QString& key, const QString& value);

/// Parses an integer as the profile functions do: decimal with an optional sign, or hexadecimal
/// after "0x". ok is false for anything else.
qint64 ParseInteger(const QString& text, bool* ok);

} // namespace ProfileIni
