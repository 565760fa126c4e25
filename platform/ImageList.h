#pragma once

#include <QIcon>
#include <QPixmap>

/// The program's shared image list: 21 pictures of 20 by 20 pixels, drawn in code so they stay
/// crisp at any scale. 0 to 4: the navigation bar items; 10 and 11: tree nodes (normal, selected);
/// 17: submit; 20: clear records. The others are small generic marks.
namespace ImgList {
constexpr int Count = 21;
constexpr int Size = 20;
QPixmap Pixmap(int index, qreal devicePixelRatio = 2.0);
QIcon Icon(int index);
} // namespace ImgList
