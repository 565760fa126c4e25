#pragma once

#include <QFont>

/// The windows' typeface at a pixel size; where Tahoma is missing, the font system's fallback
/// (with the CJK font) stands in.
inline QFont TahomaFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
