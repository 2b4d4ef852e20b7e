/*
 * Clamps a window frame's corner to a screen area, each axis on its own.
 */
#include "editor/window/screen_fit.h"

#include <algorithm>

namespace munchy::editor::ui {

QPoint PlaceFrame(const QPoint& wanted, const QSize& outer, const QRect& available) {
  // QRect's right() is left() + width() - 1, hence the sum.
  const int x = std::max(std::min(wanted.x(), available.left() + available.width() - outer.width()), available.left());
  const int y = std::max(std::min(wanted.y(), available.top() + available.height() - outer.height()), available.top());
  return {x, y};
}

}  // namespace munchy::editor::ui
