/*
 * Implements the shared window base: show, close and resize events are turned into the FormShow,
 * FormCloseQuery, FormClose and FormResize hooks that subclasses override.
 */
#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

// Qt::Window makes each form a top-level window even when it is given a parent.
TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

void TForm::ShowForm() {
    if (isVisible()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show is the window manager restoring a minimised window, not a new showing.
    if (event->spontaneous())
        return;
    if (m_centreOnShow) {
        // The flag is cleared first, so only the next showing is centred. Centring uses the frame,
        // title bar included: an area centred at (960, 520) and a 684 by 562 frame give a top-left
        // of (618, 239).
        m_centreOnShow = false;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            QRect frame = frameGeometry();
            move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
        }
    }
    FormShow();
}

void TForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // A subclass can veto the close by setting canClose to false; FormClose then does not run and
    // the window stays.
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}
