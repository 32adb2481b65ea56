/*
 * Draws the program's icons in code, on a grid of 16 by 16 units. The public functions pass their
 * drawing steps to one helper, which repeats them at three sizes, so the coordinates are written
 * once.
 */
#include "gui/Images.h"

#include <QPainter>

namespace kemptor {
namespace {

constexpr int GridSize = 16;

QIcon DrawImage(void (*Draw)(QPainter& Painter))
{
    QIcon Image;
    // A scale of 4 gives a pixmap of 64 by 64 pixels, on which one grid unit covers 4 pixels.
    for (const int Scale : {1, 2, 4}) {
        QPixmap Pixmap(GridSize * Scale, GridSize * Scale);
        Pixmap.fill(Qt::transparent);
        QPainter Painter(&Pixmap);
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.scale(Scale, Scale);
        Draw(Painter);
        // The painter must let go of the pixmap before the icon takes it.
        Painter.end();
        Image.addPixmap(Pixmap);
    }
    return Image;
}

} // namespace

QIcon ProgramImage()
{
    return DrawImage([](QPainter& Painter) {
        const QColor Ink(10, 36, 106);
        Painter.fillRect(1, 0, 14, 16, Ink);
        // Inset by one unit on each side, the white leaves the ink as a border.
        Painter.fillRect(2, 1, 12, 14, Qt::white);
        for (const QRect Line : {QRect(4, 3, 7, 1), {6, 6, 6, 1}, {6, 9, 5, 1}, {4, 12, 3, 1}})
            Painter.fillRect(Line, Ink);
    });
}

QIcon AddImage()
{
    return DrawImage([](QPainter& Painter) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Qt::blue);
        Painter.drawPolygon(QPolygon({{2, 3}, {9, 3}, {9, 0}, {15, 4}, {9, 8}, {9, 5}, {2, 5}}));
        Painter.fillRect(1, 11, 8, 2, Qt::red);
        // Crosses the bar above at x 4 and 5, y 11 and 12, which is the centre of both.
        Painter.fillRect(4, 8, 2, 8, Qt::red);
    });
}

QIcon DeleteImage()
{
    return DrawImage([](QPainter& Painter) {
        Painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(3, 3, 13, 13);
        Painter.drawLine(13, 3, 3, 13);
    });
}

} // namespace kemptor
