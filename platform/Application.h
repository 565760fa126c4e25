#pragma once

#include <QApplication>

/// The application object. An error that no handler catches is shown in the standard
/// error box (stop icon, the application's title) and the program goes on.
class LxApplication : public QApplication {
public:
    LxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    /// Shows an error message the way an uncaught error is shown.
    static void ShowUncaught(const QString& message);
};
