#pragma once
// Where a window goes on a screen's available area (the desktop's panels left out), by its
// outer size, frame included: pure arithmetic on rectangles. The editor window and its tests
// use it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace munchy::editor::ui {

// Where the frame of a window of outer size outer, asked for at wanted, goes: at wanted where
// the whole window lies within the available area there; else pulled left and up just enough
// to lie within it; and where the area is too small even for that, at the area's left or top
// edge, so that the title bar and the menus stay on the screen.
QPoint PlaceFrame(const QPoint& wanted, const QSize& outer, const QRect& available);

}  // namespace munchy::editor::ui
