#pragma once

#include <QString>

/// Values set at build time (see the cache variables in CMakeLists.txt).
namespace AppSettings {
/// The database password: LEXIVALE_DB_PASSWORD from the environment when set and not empty,
/// else the build's default. Never log or show it.
QString DatabasePassword();
/// The four-letter editor access code, upper case.
QString EditorAccessCode();
/// Web address of the provincial degree office.
QString OfficeUrl();
/// True when the build carries the benchmark hooks.
bool TestHooks();
} // namespace AppSettings
