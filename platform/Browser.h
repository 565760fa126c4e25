#pragma once

#include <QString>

/// Opens a web address in the user's default browser; the outcome is not reported.
void OpenInBrowser(const QString& url);

/// Test seam: when set, addresses are recorded instead of opened.
void SetBrowserRecorder(void (*recorder)(const QString& url));
