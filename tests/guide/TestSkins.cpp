/*
 * Checks the colour skins: there are ten in a fixed order, each text and background pair reaches a
 * contrast ratio of at least 4.5, the answer-sheet state colours stay far from each skin's
 * surfaces, any two skins differ, and choosing a skin by name restyles the running application.
 * Helpers in the anonymous namespace turn colours into luminance and CIELAB values. The data
 * functions give one test row per name that SkinManager returns, so a new skin adds rows to the
 * data-driven tests without editing them, while tenSkins still expects exactly ten.
 */
#include "ExamFrm.h"
#include "SkinManager.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {
// Relative luminance and contrast ratio as the web content accessibility guidelines define them.
double Channel(int value) {
    double c = value / 255.0;
    // Undoes the sRGB curve: 255 gives 1.0, 0 gives 0, and values up to about 10 of 255 (0.03928
    // after scaling) use the straight segment instead of the power.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(const QColor& c) {
    // Weights the linear channels, so white gives 1.0 and black 0.0.
    return 0.2126 * Channel(c.red()) + 0.7152 * Channel(c.green()) + 0.0722 * Channel(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
    double la = Luminance(a), lb = Luminance(b);
    // The 0.05 term keeps the ratio finite against black. White on black gives 1.05 / 0.05 = 21,
    // equal colours give 1, and the argument order does not matter because max and min are taken.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Colour difference (CIE76) in CIELAB with a D65 white.
struct Lab {
    // Lightness from 0 for black to 100 for white, plus the two opponent-colour axes.
    double l, a, b;
};
Lab ToLab(const QColor& c) {
    // Reuses the linear channels from Channel, converts them to XYZ, and divides X and Z by the
    // D65 white so that white maps to about (1, 1, 1).
    double r = Channel(c.red()), g = Channel(c.green()), bl = Channel(c.blue());
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
    // Cube root above the small threshold and a straight line below it, so black gives f = 16/116
    // and lightness 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
double DeltaE(const QColor& p, const QColor& q) {
    Lab a = ToLab(p), b = ToLab(q);
    // Plain Euclidean distance in Lab: black against white is about 100, and a colour against
    // itself is 0.
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// One text colour checked against the surface it is drawn on, with a label for the failure
// message.
struct Pair {
    const char* what;
    QColor text;
    QColor background;
};
} // namespace

class TestSkins : public QObject {
    Q_OBJECT
private slots:
    void tenSkins() {
        const QStringList names = SkinManager::SkinNames();
        // The order is part of the contract: the first and last names are compared exactly.
        QCOMPARE(names.size(), 10);
        QCOMPARE(names.first(), QStringLiteral("TheFrog (internal)"));
        QCOMPARE(names.last(), QStringLiteral("Cold (internal)"));
    }

    void everyTextReadable_data() {
        QTest::addColumn<QString>("skin");
        // Rows are named after the skin, so a failure names the skin that broke.
        for (const QString& name : SkinManager::SkinNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextReadable() {
        QFETCH(QString, skin);
        const SkinColors c = SkinManager::Colors(skin);
        // Each shade function returns a pair that is checked as the top and bottom colour, so the
        // text must read at both ends.
        const auto button = SkinManager::ButtonShades(c);
        const auto accent = SkinManager::AccentShades(c);
        // Alternate rows use the base colour passed through QColor::darker(104), which divides its
        // value by 1.04.
        const QList<Pair> pairs = {
            {"label on window", c.windowText, c.window},
            {"text on base", c.text, c.base},
            {"text on alternate rows", c.text, c.base.darker(104)},
            {"button top", c.buttonText, button.first},
            {"button bottom", c.buttonText, button.second},
            {"title and header top", c.accentText, accent.first},
            {"title and header bottom", c.accentText, accent.second},
            {"selection", c.highlightText, c.highlight},
            {"disabled on window", c.disabledText, c.window},
            {"disabled on base", c.disabledText, c.base},
        };
        for (const Pair& p : pairs) {
            const double ratio = Contrast(p.text, p.background);
            // 4.5:1 is the bar for normal text. The message gives the pair, both colours and the
            // measured ratio to two decimals, for example "selection: #ffffff on #3a6ea5 is
            // 5.10:1".
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                                  .arg(QLatin1String(p.what), p.text.name(), p.background.name(),
                                                       QString::number(ratio, 'f', 2))));
        }
    }

    // Reuses the per-skin rows of everyTextReadable.
    void answerSheetColoursStandOut_data() { everyTextReadable_data(); }
    void answerSheetColoursStandOut() {
        QFETCH(QString, skin);
        const SkinColors c = SkinManager::Colors(skin);
        // Side by side the eye parts colours a few units apart; 25 keeps them plainly different.
        const QList<QColor> states = {AnswerSheetColours::Unanswered(), AnswerSheetColours::Right(),
                                       AnswerSheetColours::Wrong()};
        // Each of the three state colours is compared with the window, base and highlight colours,
        // which makes nine checks per skin.
        for (const QColor& state : states)
            for (const QColor& surface : {c.window, c.base, c.highlight})
                QVERIFY2(DeltaE(state, surface) >= 25,
                         qPrintable(state.name() + QStringLiteral(" against ") + surface.name()));
    }

    void skinsDifferFromEachOther() {
        const QStringList names = SkinManager::SkinNames();
        // j starts after i, so each unordered pair is tested once; ten skins give 45 pairs.
        for (int i = 0; i < names.size(); ++i)
            for (int j = i + 1; j < names.size(); ++j) {
                const SkinColors a = SkinManager::Colors(names[i]);
                const SkinColors b = SkinManager::Colors(names[j]);
                // Taking the largest of the three distances means a pair passes when any one of
                // window, accent or highlight differs by 25 or more. Two skins may therefore share
                // the other two colours.
                double d = qMax(DeltaE(a.window, b.window),
                                qMax(DeltaE(a.accent, b.accent), DeltaE(a.highlight, b.highlight)));
                QVERIFY2(d >= 25, qPrintable(names[i] + QStringLiteral(" looks like ") + names[j]));
            }
    }

    void settingANameRestyles() {
        SkinManager manager;
        // SetSkinName applies the skin at once. The application palette and style sheet are
        // compared with the skin's own values right after the call.
        manager.SetSkinName(QStringLiteral("Sapphire (internal)"));
        QCOMPARE(manager.SkinName(), QStringLiteral("Sapphire (internal)"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), SkinManager::Colors("Sapphire (internal)").window);
        QCOMPARE(qApp->styleSheet(), SkinManager::StyleSheet("Sapphire (internal)"));
        // The pattern only matches letters directly inside braces, such as {window}, so ordinary
        // style-sheet blocks, which contain spaces and colons, do not trip it.
        QVERIFY(!qApp->styleSheet().contains(QRegularExpression(QStringLiteral("\\{[A-Za-z]+\\}")))); // all filled in

        // An unknown name is ignored: the name and the style sheet stay those of the previous
        // skin.
        manager.SetSkinName(QStringLiteral("Nonexistent (internal)"));
        QCOMPARE(manager.SkinName(), QStringLiteral("Sapphire (internal)"));
        QCOMPARE(qApp->styleSheet(), SkinManager::StyleSheet("Sapphire (internal)"));
    }
};

QTEST_MAIN(TestSkins)
#include "TestSkins.moc"
