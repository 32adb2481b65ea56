#pragma once

#include <QMdiArea>

namespace kemptor {

// Both arrangements fill Room, less the row in which minimised windows lie; those stay as they are.

/// Equal shares, the window created last coming first. Qt::Vertical puts them one above the other.
void TileWindows(QMdiArea& Area, QSize Room, Qt::Orientation Direction);
/// Keeps their stacking order.
void CascadeWindows(QMdiArea& Area, QSize Room);

/// Gives a top-level window the position of its frame and its inner size, moved and shrunk so that it lies
/// on a screen. A size that about fills the screen maximises it instead.
void RestoreBounds(QWidget& Window, QPoint Position, QSize Size);

} // namespace kemptor
