/*
 * Draws the shared icons with QPainter instead of loading image files. Pixmap makes a transparent
 * canvas scaled by the device pixel ratio, so every Draw function works in the same 20 by 20
 * logical units, and it picks the picture by index. Icon bundles the 1x and 2x renderings so Qt
 * can choose the sharper one.
 */
#include "ImageList.h"

#include <QPainter>
#include <QPainterPath>

namespace ImgList {
namespace {

// The two pages mirror each other about x = 10 and meet along the spine from (10, 5) to (10, 17).
void DrawGuide(QPainter& p) { // an open book
    p.setPen(QPen(QColor("#2e6b30"), 1.4));
    p.setBrush(QColor("#e7f5e1"));
    QPainterPath left, right;
    left.moveTo(10, 5);
    left.cubicTo(7, 3, 4, 3, 2, 4);
    left.lineTo(2, 16);
    left.cubicTo(4, 15, 7, 15, 10, 17);
    left.closeSubpath();
    right.moveTo(10, 5);
    right.cubicTo(13, 3, 16, 3, 18, 4);
    right.lineTo(18, 16);
    right.cubicTo(16, 15, 13, 15, 10, 17);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor("#2e6b30"), 1));
    // Two text lines per page, at heights 8 and 11. Each pair is drawn in one statement through
    // the comma operator, and the half-pixel tilt follows the page's curve.
    for (int y : {8, 11})
        p.drawLine(QPointF(4, y), QPointF(8, y + 0.5)), p.drawLine(QPointF(12, y + 0.5), QPointF(16, y));
}

void DrawExam(QPainter& p) { // a clock over a sheet
    p.setPen(QPen(QColor("#1d4f91"), 1.3));
    p.setBrush(QColor("#ffffff"));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 15), 1.5, 1.5);
    p.setPen(QPen(QColor("#1d4f91"), 1));
    for (int y : {6, 9, 12})
        p.drawLine(QPointF(5, y), QPointF(11, y));
    p.setPen(QPen(QColor("#c0392b"), 1.4));
    p.setBrush(QColor("#fdecea"));
    p.drawEllipse(QPointF(14, 14), 4.5, 4.5);
    p.drawLine(QPointF(14, 14), QPointF(14, 11.5));
    p.drawLine(QPointF(14, 14), QPointF(16, 15));
}

void DrawPractice(QPainter& p) { // a pencil
    p.setPen(QPen(QColor("#7a4a00"), 1.2));
    p.setBrush(QColor("#f5b942"));
    // The body runs from the blunt end at the lower left up to the edge from (14, 4) to (16, 6),
    // where the eraser polygon is attached.
    QPolygonF body({QPointF(5, 17), QPointF(3, 17), QPointF(3, 15), QPointF(14, 4), QPointF(16, 6)});
    p.drawPolygon(body);
    p.setBrush(QColor("#e07a7a"));
    p.drawPolygon(QPolygonF({QPointF(14, 4), QPointF(15.5, 2.5), QPointF(17.5, 4.5), QPointF(16, 6)}));
    p.setPen(QPen(QColor("#444"), 1));
    // The dark stroke marks the lead at the tip.
    p.drawLine(QPointF(3, 17), QPointF(4.5, 15.5));
}

// All three bars end at y 17 (10 + 7, 6 + 11, 3 + 14) and stand on the baseline drawn just below,
// at 17.5.
void DrawStats(QPainter& p) { // a bar chart
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#3a7bd5"));
    p.drawRect(QRectF(3, 10, 3, 7));
    p.setBrush(QColor("#2fa84f"));
    p.drawRect(QRectF(8.5, 6, 3, 11));
    p.setBrush(QColor("#e67e22"));
    p.drawRect(QRectF(14, 3, 3, 14));
    p.setPen(QPen(QColor("#333"), 1.2));
    p.drawLine(QPointF(2, 17.5), QPointF(18, 17.5));
}

void DrawSkin(QPainter& p) { // a palette
    p.setPen(QPen(QColor("#6b4f2a"), 1.2));
    p.setBrush(QColor("#f3e2c4"));
    QPainterPath path;
    path.addEllipse(QPointF(10, 10), 8, 7);
    QPainterPath hole;
    hole.addEllipse(QPointF(13, 13), 1.8, 1.8);
    // Subtracting the hole leaves it transparent, so the thumb hole shows the background instead
    // of being filled.
    p.drawPath(path.subtracted(hole));
    p.setPen(Qt::NoPen);
    const QColor dots[] = {QColor("#d33"), QColor("#2a2"), QColor("#33d"), QColor("#eb0")};
    const QPointF at[] = {{6, 8}, {9, 5.5}, {13, 6.5}, {6.5, 12}};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.6, 1.6);
    }
}

// Both states share the outline and the folded corner drawn by the two lines; the selected state
// changes colours and adds a tick.
void DrawNode(QPainter& p, bool selected) { // a page with a corner; filled when selected
    p.setPen(QPen(selected ? QColor("#b35c00") : QColor("#4a6a8a"), 1.2));
    p.setBrush(selected ? QColor("#ffd699") : QColor("#eef3f8"));
    QPolygonF page({QPointF(5, 3), QPointF(12, 3), QPointF(16, 7), QPointF(16, 17), QPointF(5, 17)});
    p.drawPolygon(page);
    p.drawLine(QPointF(12, 3), QPointF(12, 7));
    p.drawLine(QPointF(12, 7), QPointF(16, 7));
    if (selected) {
        p.setPen(QPen(QColor("#b35c00"), 1.6));
        p.drawLine(QPointF(7.5, 11), QPointF(9.5, 13.5));
        p.drawLine(QPointF(9.5, 13.5), QPointF(13.5, 9));
    }
}

void DrawSubmit(QPainter& p) { // a check mark in a circle
    p.setPen(QPen(QColor("#1e7b34"), 1.3));
    p.setBrush(QColor("#dff3e4"));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    // Round caps and joins keep the short, thick tick strokes from looking clipped.
    p.setPen(QPen(QColor("#1e7b34"), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 10), QPointF(9, 13), QPointF(14, 7)}));
}

void DrawClear(QPainter& p) { // a waste bin
    p.setPen(QPen(QColor("#8e2b20"), 1.2));
    p.setBrush(QColor("#f8dcd8"));
    p.drawRect(QRectF(5, 6, 10, 11));
    p.drawLine(QPointF(3, 5), QPointF(17, 5));
    p.drawRect(QRectF(8, 3, 4, 2));
    for (int x : {8, 10, 12})
        p.drawLine(QPointF(x, 8), QPointF(x, 15));
}

void DrawGeneric(QPainter& p, int index) { // a numbered disc for the unused slots
    p.setPen(Qt::NoPen);
    // Hues step 37 degrees per index: index 5 gives 185, and index 10 gives 370 mod 360 = 10.
    p.setBrush(QColor::fromHsv((index * 37) % 360, 120, 200));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QColor("#222"));
    QFont f;
    f.setPixelSize(9);
    p.setFont(f);
    // The number is centred in the whole 20 by 20 cell.
    p.drawText(QRectF(0, 0, 20, 20), Qt::AlignCenter, QString::number(index));
}

} // namespace

QPixmap Pixmap(int index, qreal ratio) {
    // A ratio of 2.0 gives a 40 by 40 pixel canvas that Qt treats as 20 by 20 logical pixels.
    QPixmap pm(qRound(Size * ratio), qRound(Size * ratio));
    pm.setDevicePixelRatio(ratio);
    // Filled first because the contents of a new QPixmap are undefined.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: DrawGuide(p); break;
    case 1: DrawExam(p); break;
    case 2: DrawPractice(p); break;
    case 3: DrawStats(p); break;
    case 4: DrawSkin(p); break;
    case 10: DrawNode(p, false); break;
    case 11: DrawNode(p, true); break;
    case 17: DrawSubmit(p); break;
    case 20: DrawClear(p); break;
    // Every index not listed, including ones past Count, gets the numbered disc.
    default: DrawGeneric(p, index); break;
    }
    return pm;
}

QIcon Icon(int index) {
    QIcon icon;
    icon.addPixmap(Pixmap(index, 1.0));
    icon.addPixmap(Pixmap(index, 2.0));
    return icon;
}

} // namespace ImgList
