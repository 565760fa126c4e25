/*
 * Holds a fixed table of named colour sets and turns one of them into the program's look. Skins()
 * is the single source: SkinNames lists its order, and Colors looks a name up, falling back to the
 * first entry. StyleSheet fills a template with the chosen colours, using ButtonShades,
 * AccentShades and Shade for gradient skins and Contrast to pick a visible check-mark colour.
 * SetSkinName applies the palette and the style sheet to the running QApplication and then emits
 * SkinChanged. A function-local static remembers the last skin applied, so repeated calls can skip
 * the costly restyle.
 */
#include "SkinManager.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>

namespace {

// One table entry: the display name, which is also the lookup key, and its colours.
struct NamedSkin {
    const char* name;
    SkinColors colors;
};

// Arguments follow the field order of SkinColors. Each colour string is parsed by QColor, so a
// malformed string yields an invalid colour rather than an error.
SkinColors Make(const char* window, const char* windowText, const char* base, const char* text, const char* button,
                const char* buttonText, const char* accent, const char* accentText, const char* highlight,
                const char* highlightText, const char* border, const char* disabledText, int radius, bool gradient) {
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
    c.disabledText = QColor(disabledText);
    c.radius = radius;
    c.gradient = gradient;
    return c;
}

// Light skins carry dark text and dark skins light text. Backgrounds and selections stay well apart
// from the answer sheet's teal, green and red, so its cells never melt into the window around them.
const QList<NamedSkin>& Skins() {
    // Built once, on the first call, and shared by all callers. The entry order is the order
    // SkinNames reports, and the first entry is the fallback of Colors.
    static const QList<NamedSkin> skins = {
        // window, windowText, base, text, button, buttonText, accent, accentText, highlight, highlightText,
        // border, disabledText, radius, gradient
        {"TheFrog (internal)", Make("#e3f1d6", "#1c3312", "#fbfff6", "#17260f", "#c6e3ad", "#1d3a12", "#2f6b15",
                                    "#ffffff", "#bfe37c", "#14260a", "#86b866", "#4d5e45", 4, true)},
        {"Garnet (internal)", Make("#f4e3e5", "#2e0f14", "#fff8f8", "#2a0d12", "#ecc6cc", "#4a0f1a", "#7a1426",
                                   "#ffffff", "#9b1c33", "#ffffff", "#c47d89", "#6b4a50", 3, true)},
        {"Wood (internal)", Make("#dcc29c", "#2f1c08", "#fbf2e2", "#2e1d0b", "#cda574", "#2a1705", "#5a3515", "#ffe9c7",
                                 "#7a4b22", "#ffffff", "#9c7440", "#5a4630", 2, true)},
        {"UnderWater (internal)", Make("#0e3445", "#dff5fb", "#0a2835", "#eefaff", "#1b5a70", "#f0fbff", "#0a4d63",
                                       "#c4f4ff", "#4fe0c0", "#02202a", "#3a86a0", "#a9cbd6", 6, true)},
        {"Winter2003 (internal)", Make("#eef4fb", "#14263a", "#ffffff", "#0f1f30", "#d6e6f7", "#14263a", "#2f5d8f",
                                       "#ffffff", "#b8d8f8", "#0f2740", "#9cb9da", "#52606e", 8, true)},
        {"Sapphire (internal)", Make("#0c1b46", "#e6edff", "#13245f", "#f2f5ff", "#1f3b88", "#f2f5ff", "#07112e",
                                     "#a9c6ff", "#a9c6ff", "#07112e", "#4060b0", "#aab6d8", 4, true)},
        {"Vista (internal)", Make("#e9eef4", "#1a1a1a", "#ffffff", "#111111", "#eef3f9", "#111111", "#1f2d3d",
                                  "#e8f3ff", "#cce4f7", "#0b2540", "#8fa8c8", "#55606c", 5, true)},
        {"Windows8 (internal)", Make("#ffffff", "#000000", "#ffffff", "#000000", "#e6e6e6", "#000000", "#4e2a9a",
                                     "#ffffff", "#1e5fb4", "#ffffff", "#ababab", "#5e5e5e", 0, false)},
        {"AndroidOS (internal)", Make("#212121", "#eeeeee", "#2b2b2b", "#f0f0f0", "#3a3a3a", "#f0f0f0", "#101010",
                                      "#33b5e5", "#33b5e5", "#0b1a20", "#555555", "#a8a8a8", 2, false)},
        {"Cold (internal)", Make("#d9e0e6", "#1b242d", "#f4f7f9", "#141c24", "#bfccd6", "#1b242d", "#37474f", "#ffffff",
                                 "#3d5a80", "#ffffff", "#8a9eab", "#4e5a63", 3, false)},
    };
    return skins;
}

// Always "#rrggbb"; any alpha is dropped.
QString Hex(const QColor& c) {
    return c.name(QColor::HexRgb);
}

// Converts one 0-255 sRGB channel to linear light: small values are scaled straight down, and
// larger ones go through the 2.4 power curve.
double Linear(int value) {
    double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Ratio of the two relative luminances, each raised by 0.05, larger over smaller. The result runs
// from 1 for equal colours to 21 for black against white (1.05 / 0.05), and argument order does
// not matter.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
    };
    double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Equal ends give a plain colour; otherwise a vertical gradient runs from the first colour at the
// top to the second at the bottom.
QString Shade(const QPair<QColor, QColor>& ends) {
    if (ends.first == ends.second)
        return Hex(ends.first);
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 ") + Hex(ends.first) +
           QStringLiteral(", stop:1 ") + Hex(ends.second) + QLatin1Char(')');
}

} // namespace

SkinManager::SkinManager(QObject* parent) : QObject(parent) {}

// Rebuilt from the table on every call.
QStringList SkinManager::SkinNames() {
    QStringList names;
    for (const NamedSkin& s : Skins())
        names << QString::fromUtf8(s.name);
    return names;
}

// Exact, case-sensitive match against the table names.
bool SkinManager::HasSkin(const QString& name) {
    return SkinNames().contains(name);
}

// Linear search by exact name; an unknown or empty name gets the first skin's colours instead of a
// failure.
SkinColors SkinManager::Colors(const QString& name) {
    for (const NamedSkin& s : Skins())
        if (name == QLatin1String(s.name))
            return s.colors;
    return Skins().first().colors;
}

// Gradient skins run from 12% lighter at the top to 6% darker at the bottom. Flat skins get the
// button colour at both ends, which Shade turns into a plain colour.
QPair<QColor, QColor> SkinManager::ButtonShades(const SkinColors& c) {
    if (!c.gradient)
        return {c.button, c.button};
    return {c.button.lighter(112), c.button.darker(106)};
}

// Gradient skins fade from 18% lighter at the top down to the plain accent at the bottom.
QPair<QColor, QColor> SkinManager::AccentShades(const SkinColors& c) {
    if (!c.gradient)
        return {c.accent, c.accent};
    return {c.accent.lighter(118), c.accent};
}

// Unknown names are styled with the first skin, through Colors. The template names colours as
// {token}, and each token is replaced below with a hex colour, a gradient or the radius.
QString SkinManager::StyleSheet(const QString& name) {
    const SkinColors c = Colors(name);
    QString css = QStringLiteral(R"(
QWidget { background-color: {window}; color: {windowText}; }
QWidget#ClientArea { background: {client}; }
QAbstractScrollArea, QLineEdit, QPlainTextEdit, QTextEdit, QComboBox QAbstractItemView, QTreeView, QTableView {
    background-color: {base}; color: {text}; selection-background-color: {highlight}; selection-color: {highlightText};
    border: 1px solid {border}; }
QAbstractScrollArea > QWidget > QWidget { background: transparent; }
QLineEdit, QComboBox { border: 1px solid {border}; border-radius: {radius}px; padding: 2px 4px; min-height: 20px; }
QComboBox { background-color: {base}; color: {text}; }
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled, QComboBox:disabled { color: {disabledText}; }
QPushButton, QToolButton { background: {button}; color: {buttonText}; border: 1px solid {border};
    border-radius: {radius}px; padding: 3px 10px; }
QPushButton:hover, QToolButton:hover { border-color: {strongBorder}; }
QPushButton:pressed, QToolButton:pressed, QToolButton:checked { background: {highlight}; color: {highlightText}; }
QPushButton:disabled, QToolButton:disabled { background: {window}; color: {disabledText}; border-color: {border}; }
QToolButton[frameBarTitle="true"] { background: {accent}; color: {accentText}; border: none; border-radius: 0px;
    font-weight: bold; }
QToolButton[frameBarTitle="true"]:checked, QToolButton[frameBarTitle="true"]:hover { background: {highlight};
    color: {highlightText}; }
QHeaderView { background-color: {base}; }
QHeaderView::section { background: {accent}; color: {accentText}; border: 0px; border-right: 1px solid {border};
    padding: 3px; font-weight: bold; }
QTabWidget::pane { border: 1px solid {border}; }
QTabBar::tab { background: {button}; color: {buttonText}; border: 1px solid {border}; padding: 4px 10px;
    border-top-left-radius: {radius}px; border-top-right-radius: {radius}px; }
QTabBar::tab:selected { background: {accent}; color: {accentText}; }
QCheckBox, QRadioButton, QLabel { background: transparent; }
QCheckBox:disabled, QRadioButton:disabled, QLabel:disabled { color: {disabledText}; }
QCheckBox::indicator, QRadioButton::indicator { width: 13px; height: 13px; background: {base};
    border: 1px solid {indicator}; }
QCheckBox::indicator { border-radius: 2px; }
QRadioButton::indicator { border-radius: 7px; }
QCheckBox::indicator:checked { background: {mark}; background-clip: content; padding: 2px; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
    stop:0 {mark}, stop:0.5 {mark}, stop:0.6 {base}, stop:1 {base}); }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: {border}; }
QScrollBar { background: {window}; border: none; }
QScrollBar:vertical { width: 14px; }
QScrollBar:horizontal { height: 14px; }
QScrollBar::handle { background: {border}; border: 1px solid {indicator}; border-radius: 4px; }
QScrollBar::handle:vertical { min-height: 28px; margin: 1px 2px; }
QScrollBar::handle:horizontal { min-width: 28px; margin: 2px 1px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: {highlight}; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: {window}; border: none; }
QSplitter::handle { background: {border}; }
QTreeView::item:selected, QTableView::item:selected { background: {highlight}; color: {highlightText}; }
QMenu { background-color: {base}; color: {text}; border: 1px solid {border}; }
QMenu::item:selected { background: {highlight}; color: {highlightText}; }
QMenu::item:disabled { color: {disabledText}; }
QStatusBar, QToolTip { background: {base}; color: {text}; border: 1px solid {border}; }
)");
    // On gradient skins the client area shades down to a colour 8% darker than the window;
    // otherwise it stays flat.
    const QPair<QColor, QColor> client =
        c.gradient ? QPair<QColor, QColor>(c.window, c.window.darker(108)) : QPair<QColor, QColor>(c.window, c.window);
    // Every token ends in a brace and no replacement contains one, so no token is a prefix of
    // another and the order of this list does not change the result. {strongBorder} reuses the
    // highlight and {indicator} the disabled-text colour. {mark}, the fill of checked boxes and
    // radios, is the highlight when it reaches 3:1 against base, and the text colour otherwise.
    const QList<QPair<QString, QString>> tokens = {
        {QStringLiteral("{highlightText}"), Hex(c.highlightText)},
        {QStringLiteral("{disabledText}"), Hex(c.disabledText)},
        {QStringLiteral("{strongBorder}"), Hex(c.highlight)},
        {QStringLiteral("{windowText}"), Hex(c.windowText)},
        {QStringLiteral("{buttonText}"), Hex(c.buttonText)},
        {QStringLiteral("{accentText}"), Hex(c.accentText)},
        {QStringLiteral("{highlight}"), Hex(c.highlight)},
        {QStringLiteral("{window}"), Hex(c.window)},
        {QStringLiteral("{client}"), Shade(client)},
        {QStringLiteral("{base}"), Hex(c.base)},
        {QStringLiteral("{text}"), Hex(c.text)},
        {QStringLiteral("{button}"), Shade(ButtonShades(c))},
        {QStringLiteral("{accent}"), Shade(AccentShades(c))},
        {QStringLiteral("{border}"), Hex(c.border)},
        {QStringLiteral("{radius}"), QString::number(c.radius)},
        {QStringLiteral("{indicator}"), Hex(c.disabledText)},
        {QStringLiteral("{mark}"), Hex(Contrast(c.highlight, c.base) >= 3.0 ? c.highlight : c.text)},
    };
    // QString::replace changes every occurrence, so a token used many times is filled everywhere
    // in one pass.
    for (const auto& t : tokens)
        css.replace(t.first, t.second);
    return css;
}

void SkinManager::SetSkinName(const QString& name) {
    // An unknown name returns before anything changes, so neither m_skinName nor SkinChanged is
    // touched.
    if (!HasSkin(name))
        return;
    // The name is stored even when no QApplication exists, so SkinName reports it although nothing
    // was restyled.
    m_skinName = name;
    const SkinColors c = Colors(name);
    // Null when the program runs with only a core application; then neither the palette nor the
    // sheet is applied.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Restyling repolishes every widget of every window (most of start-up's time, when the main
    // window restores the skin it already has); a skin that is already in place is left alone.
    static QString applied;
    // The sheet is only built when there is an application to apply it to.
    const QString sheet = app ? StyleSheet(name) : QString();
    // The skip needs both the same name as last applied and an unchanged application style sheet,
    // so a sheet set elsewhere in between forces a full restyle. The remembered name is shared by
    // every SkinManager instance.
    if (app && !(applied == name && app->styleSheet() == sheet)) {
        // The style is set before the palette and the sheet, since switching the application style
        // resets the application palette.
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
        pal.setColor(QPalette::PlaceholderText, c.disabledText);
        // Disabled text on the window, in edits and on buttons all take the one disabled colour.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(QPalette::Disabled, role, c.disabledText);
        QApplication::setPalette(pal);
        // Setting the sheet repolishes every widget, which is the step the check above avoids.
        app->setStyleSheet(sheet);
        applied = name;
    }
    // Emitted for every accepted name, even when the restyle was skipped or impossible, so
    // listeners always hear the current skin.
    emit SkinChanged(name);
}
