/*
 * Shows modal boxes with QMessageBox or, in test mode, records each request and answers it from a
 * queue without showing anything. Questions are repeated until answered Yes or No, and the button
 * texts are set in Chinese.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBoxes {
namespace {
bool g_testMode = false;
QList<bool> g_answers;
QList<Shown> g_shown;
} // namespace

bool Show(Kind kind, const QString& title, const QString& text) {
    if (g_testMode) {
        g_shown.append({kind, title, text});
        if (!g_answers.isEmpty())
            return g_answers.takeFirst();
        return kind != Kind::Question;
    }
    // The box is parented to the active window, if there is one, so it appears over that window.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (kind) {
    case Kind::Error:
    case Kind::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Kind::Info:
        box.setIcon(QMessageBox::Information);
        break;
    case Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (kind == Kind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // The program speaks Chinese; Qt's own button texts would be English without translations.
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        // Yes or No only: Escape and the title bar's close must not answer for the user.
        box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        int result;
        // The box is shown again until its result is Yes or No, so no other way of closing it
        // counts as an answer.
        do {
            result = box.exec();
        } while (result != QMessageBox::Yes && result != QMessageBox::No);
        return result == QMessageBox::Yes;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
    return true;
}

void SetTestMode(bool on) {
    g_testMode = on;
    // Switching in either direction drops queued answers and records, so each test starts from
    // nothing.
    g_answers.clear();
    g_shown.clear();
}
bool TestMode() { return g_testMode; }
void SetNextAnswer(bool yes) { g_answers.append(yes); }
const QList<Shown>& ShownBoxes() { return g_shown; }
// Returns an empty string when nothing has been recorded.
QString LastText() { return g_shown.isEmpty() ? QString() : g_shown.last().text; }
void ClearShown() {
    g_shown.clear();
    g_answers.clear();
}

} // namespace MessageBoxes
