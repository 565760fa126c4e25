/*
 * Opens an address with the desktop's default handler, unless a recorder function is installed,
 * which then receives the address instead.
 */
#include "Browser.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
void (*g_recorder)(const QString&) = nullptr;
}

void OpenInBrowser(const QString& url) {
    if (g_recorder) {
        g_recorder(url);
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

void SetBrowserRecorder(void (*recorder)(const QString& url)) { g_recorder = recorder; }
