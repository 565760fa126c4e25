// The least a Qt Widgets program does to show a main window: the floor that start-up and peak
// memory are measured against. It starts and quits the way the program's benchmark build does.
#include "PeakMemory.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Empty"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.showMaximized();
    const bool timed = qEnvironmentVariableIsSet("LEXIVALE_QUIT_WHEN_SHOWN");
    if (timed)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int rc = app.exec();
    if (timed)
        std::printf("peak_kB=%s\n", PeakKilobytes().constData());
    return rc;
}
