#pragma once

#include <QList>
#include <QString>

/// Modal message boxes, with a seam that lets tests answer them without blocking.
namespace MessageBoxes {

enum class Kind {
    Error,    ///< error icon, OK
    Question, ///< question icon, Yes and No
    Info,     ///< information icon, OK
    Plain,    ///< no icon, OK
    Stop      ///< stop icon, OK: the standard box for uncaught errors
};

struct Shown {
    Kind kind;
    QString title;
    QString text;
};

/// Shows a box; true when the user chose OK or Yes.
bool Show(Kind kind, const QString& title, const QString& text);

// Test seam: while test mode is on no box is shown; each call is recorded and answered with the
// next queued answer, or with No (false for a question, true for OK boxes) when none is queued.
void SetTestMode(bool on);
bool TestMode();
void SetNextAnswer(bool yes);
const QList<Shown>& ShownBoxes();
QString LastText();
void ClearShown();

} // namespace MessageBoxes
