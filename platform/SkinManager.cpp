#include "SkinManager.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace {

struct NamedSkin {
    const char* name;
    SkinColors colors;
};

SkinColors Make(const char* window, const char* windowText, const char* base, const char* text, const char* button,
                const char* buttonText, const char* accent, const char* accentText, const char* highlight,
                const char* highlightText, const char* border, int radius, bool gradient) {
    SkinColors c;
    c.window = QColor(window);
    c.windowText = QColor(windowText);
    c.base = QColor(base);
    c.text = QColor(text);
    c.button = QColor(button);
    c.buttonText = QColor(buttonText);
    c.accent = QColor(accent);
    c.accentText = QColor(accentText);
    c.highlight = QColor(highlight);
    c.highlightText = QColor(highlightText);
    c.border = QColor(border);
    c.radius = radius;
    c.gradient = gradient;
    return c;
}

const QList<NamedSkin>& Skins() {
    static const QList<NamedSkin> skins = {
        {"TheFrog (internal)", Make("#eaf4e2", "#1d2e16", "#ffffff", "#1b2614", "#d3eac3", "#1d3a12", "#3b7322",
                                    "#ffffff", "#2f6a1c", "#ffffff", "#8fbf74", 4, true)},
        {"Garnet (internal)", Make("#f6e9ea", "#2e0f14", "#fffafa", "#2a0d12", "#ecc9cd", "#4a0f1a", "#7d1a2a",
                                   "#ffffff", "#9b2236", "#ffffff", "#c98a94", 3, true)},
        {"Wood (internal)", Make("#e6d2b3", "#35210d", "#fbf3e6", "#2e1d0b", "#d4b58a", "#35210d", "#5e3a1c",
                                 "#fff3de", "#7a4b22", "#ffffff", "#a9834f", 2, true)},
        {"UnderWater (internal)", Make("#0f3b4c", "#e3f6fc", "#124a5e", "#f1fbff", "#1c627a", "#ecfaff", "#072633",
                                       "#9fe6ff", "#6fd3f0", "#032029", "#3c8aa3", 6, true)},
        {"Winter2003 (internal)", Make("#e8f1fb", "#15273a", "#ffffff", "#102030", "#d2e3f6", "#15273a", "#3e6c9f",
                                       "#ffffff", "#2f5f94", "#ffffff", "#9cb9da", 8, true)},
        {"Sapphire (internal)", Make("#0d1d4a", "#e6edff", "#15286a", "#f2f5ff", "#213e8c", "#f2f5ff", "#081336",
                                     "#9fc0ff", "#9fc0ff", "#081336", "#4060b0", 4, true)},
        {"Vista (internal)", Make("#e7edf5", "#1a1a1a", "#ffffff", "#111111", "#e4ecf6", "#111111", "#1f5aa6",
                                  "#ffffff", "#1a63b8", "#ffffff", "#8fa8c8", 5, true)},
        {"Windows8 (internal)", Make("#ffffff", "#000000", "#ffffff", "#000000", "#e6e6e6", "#000000", "#1e5fb4",
                                     "#ffffff", "#1e5fb4", "#ffffff", "#ababab", 0, false)},
        {"AndroidOS (internal)", Make("#212121", "#eeeeee", "#2e2e2e", "#f0f0f0", "#3a3a3a", "#f0f0f0", "#101010",
                                      "#33b5e5", "#33b5e5", "#0b1a20", "#555555", 2, false)},
        {"Cold (internal)", Make("#dde5eb", "#1b242d", "#f6f9fb", "#141c24", "#c4d1db", "#1b242d", "#34454f",
                                 "#ffffff", "#4b6470", "#ffffff", "#8a9eab", 3, false)},
    };
    return skins;
}

QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

QString ButtonBackground(const SkinColors& c) {
    if (!c.gradient)
        return Hex(c.button);
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(Hex(c.button.lighter(112)), Hex(c.button.darker(106)));
}

QString AccentBackground(const SkinColors& c) {
    if (!c.gradient)
        return Hex(c.accent);
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(Hex(c.accent.lighter(118)), Hex(c.accent));
}

} // namespace

SkinManager::SkinManager(QObject* parent) : QObject(parent) {}

QStringList SkinManager::SkinNames() {
    QStringList names;
    for (const NamedSkin& s : Skins())
        names << QString::fromUtf8(s.name);
    return names;
}

bool SkinManager::HasSkin(const QString& name) { return SkinNames().contains(name); }

SkinColors SkinManager::Colors(const QString& name) {
    for (const NamedSkin& s : Skins())
        if (name == QLatin1String(s.name))
            return s.colors;
    return Skins().first().colors;
}

QString SkinManager::StyleSheet(const QString& name) {
    const SkinColors c = Colors(name);
    QString css = QStringLiteral(R"(
QWidget { background-color: %1; color: %2; }
QAbstractScrollArea, QLineEdit, QPlainTextEdit, QTextEdit, QComboBox QAbstractItemView, QTreeView, QTableView {
    background-color: %3; color: %4; selection-background-color: %9; selection-color: %10; border: 1px solid %11; }
QAbstractScrollArea > QWidget > QWidget { background: transparent; }
QLineEdit, QComboBox { border: 1px solid %11; border-radius: %12px; padding: 2px 4px; min-height: 20px; }
QComboBox { background-color: %3; color: %4; }
QPushButton, QToolButton { background: %5; color: %6; border: 1px solid %11; border-radius: %12px; padding: 3px 10px; }
QPushButton:hover, QToolButton:hover { border-color: %9; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background: %9; color: %10; }
QPushButton:disabled, QToolButton:disabled { color: %13; }
QToolButton[frameBarTitle="true"] { background: %7; color: %8; border: none; border-radius: 0px; font-weight: bold; }
QToolButton[frameBarTitle="true"]:checked, QToolButton[frameBarTitle="true"]:hover { background: %9; color: %10; }
QHeaderView::section { background: %7; color: %8; border: 0px; border-right: 1px solid %11; padding: 3px; }
QTabWidget::pane { border: 1px solid %11; }
QTabBar::tab { background: %5; color: %6; border: 1px solid %11; padding: 4px 10px; border-top-left-radius: %12px; border-top-right-radius: %12px; }
QTabBar::tab:selected { background: %7; color: %8; }
QCheckBox, QRadioButton, QLabel { background: transparent; }
QSplitter::handle { background: %11; }
QTreeView::item:selected, QTableView::item:selected { background: %9; color: %10; }
QStatusBar, QToolTip { background: %3; color: %4; border: 1px solid %11; }
)");
    return css.arg(Hex(c.window), Hex(c.windowText), Hex(c.base), Hex(c.text), ButtonBackground(c), Hex(c.buttonText),
                   AccentBackground(c), Hex(c.accentText), Hex(c.highlight))
        .arg(Hex(c.highlightText), Hex(c.border), QString::number(c.radius), Hex(c.border.darker(130)));
}

void SkinManager::SetSkinName(const QString& name) {
    if (!HasSkin(name))
        return;
    m_skinName = name;
    const SkinColors c = Colors(name);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette pal;
        pal.setColor(QPalette::Window, c.window);
        pal.setColor(QPalette::WindowText, c.windowText);
        pal.setColor(QPalette::Base, c.base);
        pal.setColor(QPalette::AlternateBase, c.base.darker(104));
        pal.setColor(QPalette::Text, c.text);
        pal.setColor(QPalette::Button, c.button);
        pal.setColor(QPalette::ButtonText, c.buttonText);
        pal.setColor(QPalette::Highlight, c.highlight);
        pal.setColor(QPalette::HighlightedText, c.highlightText);
        pal.setColor(QPalette::ToolTipBase, c.base);
        pal.setColor(QPalette::ToolTipText, c.text);
        QApplication::setPalette(pal);
        app->setStyleSheet(StyleSheet(name));
    }
    emit SkinChanged(name);
}
