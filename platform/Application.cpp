/*
 * Supplies a QApplication whose notify catches exceptions that escape any event handler. It shows
 * them in a stop box and returns false, so the event counts as unhandled and the event loop keeps
 * running.
 */
#include "Application.h"

#include "MessageBoxes.h"

#include <exception>

LxApplication::LxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Only the main window's close ends the program; other windows merely hide.
    setQuitOnLastWindowClosed(false);
}

bool LxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowUncaught(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowUncaught(QStringLiteral("Unknown error"));
    }
    return false;
}

void LxApplication::ShowUncaught(const QString& message) {
    MessageBoxes::Show(MessageBoxes::Kind::Stop, QApplication::applicationName(), message);
}
