/*
 * Arranges the child windows of an MDI area and fits a top-level window to a screen. Tiling and
 * cascading share a first step, which sets the minimised windows aside, restores maximised ones
 * and shrinks the room; they then spread the rest over what is left.
 */
#include "gui/Placement.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace kemptor {
namespace {

/// More than a window manager's title bar and borders take.
constexpr int FrameAllowance = 64;

/// Lines up the minimised windows at the bottom of Room, takes that row off it, and returns the others.
QList<QMdiSubWindow*> PrepareArrangement(QMdiArea& Area, QSize& Room, QMdiArea::WindowOrder Order)
{
    QList<QMdiSubWindow*> Open;
    // For this empty rectangle right() is -1, so the first icon goes to x 0; after one 160 wide,
    // the next goes to 160. With no icon the height stays 0 and Room keeps its size.
    QRect LastIcon(0, Room.height(), 0, 0);
    for (QMdiSubWindow* const Window : Area.subWindowList(Order)) {
        if (Window->isMinimized()) {
            Window->move(LastIcon.right() + 1, Room.height() - Window->height());
            LastIcon = Window->geometry();
        } else {
            if (Window->isMaximized())
                Window->showNormal();
            Open.append(Window);
        }
    }
    Room.rheight() -= LastIcon.height();
    return Open;
}

} // namespace

void TileWindows(QMdiArea& Area, QSize Room, Qt::Orientation Direction)
{
    auto Windows = PrepareArrangement(Area, Room, QMdiArea::CreationOrder);
    std::ranges::reverse(Windows);
    const int Count = static_cast<int>(Windows.size());
    const int Length = Direction == Qt::Vertical ? Room.height() : Room.width();
    for (int Index = 0; Index < Count; ++Index) {
        // Both ends are computed from the whole length, so rounding leaves no gap: 100 over 3
        // windows gives starts of 0, 33 and 66 and shares of 33, 33 and 34.
        const int Start = Length * Index / Count;
        const int Share = Length * (Index + 1) / Count - Start;
        Windows[Index]->setGeometry(Direction == Qt::Vertical ? QRect(0, Start, Room.width(), Share)
                                                              : QRect(Start, 0, Share, Room.height()));
    }
}

void CascadeWindows(QMdiArea& Area, QSize Room)
{
    const auto Windows = PrepareArrangement(Area, Room, QMdiArea::StackingOrder);
    const int Count = static_cast<int>(Windows.size());
    const int Step = Area.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // With a step of 20, three windows in 800 by 600 get 760 by 560 each, and the third, at 40,
    // 40, ends exactly in the corner.
    for (int Index = 0; Index < Count; ++Index)
        Windows[Index]->setGeometry({QPoint(Step, Step) * Index, Room - QSize(Step, Step) * (Count - 1)});
}

void RestoreBounds(QWidget& Window, QPoint Position, QSize Size)
{
    // Null when the position lies on no screen, as after a monitor was removed; the primary screen
    // then stands in.
    const QScreen* const Screen = QGuiApplication::screenAt(Position);
    const QRect Room = (Screen ? Screen : QGuiApplication::primaryScreen())->availableGeometry();
    const bool Fills =
        Size.width() >= Room.width() - FrameAllowance && Size.height() >= Room.height() - FrameAllowance;
    // The window keeps its present size as the one to return to from maximised.
    if (Fills)
        Size = Window.size();
    // The screen has the last word over the minimum size. This also keeps the upper bounds below
    // from falling under the lower ones, which std::clamp requires.
    Size = Size.expandedTo(Window.minimumSizeHint()).boundedTo(Room.size());

    Window.setWindowState(Fills ? Qt::WindowMaximized : Qt::WindowNoState);
    Window.resize(Size);
    Window.move(std::clamp(Position.x(), Room.x(), Room.x() + Room.width() - Size.width()),
                std::clamp(Position.y(), Room.y(), Room.y() + Room.height() - Size.height()));
}

} // namespace kemptor
