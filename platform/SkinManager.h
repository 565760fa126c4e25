#pragma once

#include <QColor>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

/// The colours that make up one skin.
struct SkinColors {
    QColor window;     ///< window and pane background
    QColor windowText; ///< labels and captions on the window background
    QColor base;       ///< edits, memos, grids, trees
    QColor text;       ///< text on base
    QColor button;     ///< buttons and check boxes
    QColor buttonText;
    QColor accent; ///< navigation bar titles, grid headers
    QColor accentText;
    QColor highlight; ///< selection
    QColor highlightText;
    QColor border;
    QColor disabledText; ///< captions of disabled controls, on the window background
    int radius = 3;      ///< corner radius of buttons and frames
    bool gradient = false;
};

/// Ten named skins, each a palette plus a style sheet. Setting a name restyles every window.
/// Every text colour of a skin keeps a contrast of at least 4.5:1 against the surfaces it is drawn on.
class SkinManager : public QObject {
    Q_OBJECT
public:
    explicit SkinManager(QObject* parent = nullptr);

    static QStringList SkinNames();
    static bool HasSkin(const QString& name);
    /// Colours of a skin; the first skin's for an unknown name.
    static SkinColors Colors(const QString& name);
    /// The style sheet of a skin.
    static QString StyleSheet(const QString& name);
    /// The two ends of a skin's button background (equal for a flat skin), top first.
    static QPair<QColor, QColor> ButtonShades(const SkinColors& colors);
    /// The two ends of a skin's title and header background (equal for a flat skin), top first.
    static QPair<QColor, QColor> AccentShades(const SkinColors& colors);

    QString SkinName() const { return m_skinName; }
    /// Restyles the whole program; an unknown name changes nothing.
    void SetSkinName(const QString& name);

signals:
    void SkinChanged(const QString& name);

private:
    QString m_skinName;
};
