#pragma once
// How large the game window may be drawn: the whole factors a screen has room for, the factor
// of full screen, where a grown window goes, and what a remembered or asked-for factor becomes
// on this screen. Pure arithmetic on sizes; WindowZoom and its tests use it.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

namespace munchy::game::ui {

// The factors the window offers: 1x (the original window) to 4x.
inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 4;

// The game window's client area at factor 1, menu bar left out.
inline constexpr QSize kPlayAreaSize{640, 492};

// The room a screen gives the window: its available area, the window manager's frame and the
// menu bar's height (the menu bar keeps the desktop's size at every factor).
struct ZoomRoom {
  QRect available;
  QMargins frame;
  int menuHeight = 0;
};

// The client area (menu bar included) and the outer size, frame included, at a factor.
QSize ClientSizeAt(int zoom, int menuHeight);
QSize OuterSizeAt(int zoom, const ZoomRoom& room);

// True when the window at this factor fits the available area.
bool ZoomFits(int zoom, const ZoomRoom& room);
// The largest factor that fits; 1 when none does (the original window is always offered).
int LargestFittingZoom(const ZoomRoom& room);

// Full screen: the largest whole factor whose play area fits the screen under the menu bar,
// from 1 to kLargestZoom.
int FullScreenZoom(const QSize& screen, int menuHeight);

// Where a window of outer size outer whose frame stood at wanted goes: where it was, pulled
// left and up just enough to lie within the available area (its top-left corner never leaves it).
QPoint PlaceWithin(const QPoint& wanted, const QSize& outer, const QRect& available);

// The factor a run starts at and, when it differs from the one asked for, why, in one line
// for the standard error stream.
struct StartZoom {
  int zoom = 1;
  std::string note;
};

// asked: the factor of the command line, or else the remembered one; source names where it
// came from ("--zoom", "the remembered window size"). A factor out of 1 to 4 counts as 1; one
// that does not fit falls back to the largest that does. 1x is taken whatever the screen.
StartZoom ChooseStartZoom(int asked, const std::string& source, const ZoomRoom& room);

}  // namespace munchy::game::ui
