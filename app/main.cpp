/*
 * Starts the program: creates every window, shows the main one maximised, runs the event loop,
 * then destroys all windows before returning the loop's exit code.
 */
#include "AppSettings.h"
#include "Application.h"
#include "MainFrm.h"
#include "Startup.h"

#include <QTimer>

int main(int argc, char** argv) {
    LxApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexivale"));
    CreateAllWindows();
    FrmMain->showMaximized();
    // Benchmark builds can time start-up as a whole process.
    if (AppSettings::TestHooks() && qEnvironmentVariableIsSet("LEXIVALE_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    int rc = app.exec();
    DestroyAllWindows();
    return rc;
}
