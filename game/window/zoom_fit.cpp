/*
 * Plain size arithmetic that keeps no state. A factor gives the client size, the frame's margins
 * make it the outer size, and the fit test holds that against the available area. The search for
 * the largest factor and the choice of a starting factor both rest on that test.
 */
#include "game/window/zoom_fit.h"

#include <algorithm>

namespace munchy::game::ui {

QSize ClientSizeAt(int zoom, int menuHeight) {
  // The menu height is added after the multiplication: at 2x with a 20 pixel menu the client is
  // 1280 x 1004.
  return {kPlayAreaSize.width() * zoom, kPlayAreaSize.height() * zoom + menuHeight};
}

QSize OuterSizeAt(int zoom, const ZoomRoom& room) {
  const QSize client = ClientSizeAt(zoom, room.menuHeight);
  return {client.width() + room.frame.left() + room.frame.right(),
          client.height() + room.frame.top() + room.frame.bottom()};
}

bool ZoomFits(int zoom, const ZoomRoom& room) {
  if (zoom < kSmallestZoom || zoom > kLargestZoom) return false;
  const QSize outer = OuterSizeAt(zoom, room);
  return outer.width() <= room.available.width() && outer.height() <= room.available.height();
}

int LargestFittingZoom(const ZoomRoom& room) {
  // The loop ends above 1x, so 1x is returned untested.
  for (int zoom = kLargestZoom; zoom > kSmallestZoom; --zoom)
    if (ZoomFits(zoom, room)) return zoom;
  return kSmallestZoom;
}

int FullScreenZoom(const QSize& screen, int menuHeight) {
  const int across = screen.width() / kPlayAreaSize.width();
  // A screen of 1920 x 1080 with a 20 pixel menu gives 3 across and 2 down, so 2.
  const int down = std::max(screen.height() - menuHeight, 0) / kPlayAreaSize.height();
  return std::clamp(std::min(across, down), kSmallestZoom, kLargestZoom);
}

QPoint PlaceWithin(const QPoint& wanted, const QSize& outer, const QRect& available) {
  // QRect::right() is one less than left plus width, hence the sum. The max comes last, so a
  // window too wide for the area keeps its left edge inside.
  const int x = std::max(std::min(wanted.x(), available.left() + available.width() - outer.width()), available.left());
  const int y = std::max(std::min(wanted.y(), available.top() + available.height() - outer.height()), available.top());
  return {x, y};
}

StartZoom ChooseStartZoom(int asked, const std::string& source, const ZoomRoom& room) {
  StartZoom start;
  if (asked < kSmallestZoom || asked > kLargestZoom) {
    start.zoom = kSmallestZoom;
    start.note = source + " " + std::to_string(asked) + "x is not one of 1x to " + std::to_string(kLargestZoom) +
                 "x; the window opens at 1x";
    return start;
  }
  start.zoom = asked;
  if (asked == kSmallestZoom || ZoomFits(asked, room)) return start;
  start.zoom = LargestFittingZoom(room);
  start.note = source + " " + std::to_string(asked) + "x does not fit the screen (" +
               std::to_string(room.available.width()) + " x " + std::to_string(room.available.height()) +
               " available); the window opens at " + std::to_string(start.zoom) + "x";
  return start;
}

}  // namespace munchy::game::ui
