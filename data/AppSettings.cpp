/*
 * Returns values fixed by build-time macros; only the database password can be replaced at run
 * time, by a non-empty LEXIVALE_DB_PASSWORD environment variable.
 */
#include "AppSettings.h"

#include "BuildSettings.h"

#include <QByteArray>

namespace AppSettings {

QString DatabasePassword() {
    QByteArray env = qgetenv("LEXIVALE_DB_PASSWORD");
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QStringLiteral(LEXIVALE_DEFAULT_DB_PASSWORD);
}

QString EditorAccessCode() { return QStringLiteral(LEXIVALE_DEFAULT_EDITOR_CODE).toUpper(); }

QString OfficeUrl() { return QStringLiteral(LEXIVALE_DEFAULT_OFFICE_URL); }

bool TestHooks() { return LEXIVALE_TEST_HOOKS != 0; }

} // namespace AppSettings
