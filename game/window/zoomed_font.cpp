/*
 * Multiplies whichever size the font carries; Qt reports a pixel size of -1 for fonts set in
 * points.
 */
#include "game/window/zoomed_font.h"

namespace munchy::game::ui {

QFont ZoomedFont(const QFont& base, int zoom) {
  QFont font = base;
  if (base.pixelSize() > 0)
    font.setPixelSize(base.pixelSize() * zoom);
  else
    font.setPointSizeF(base.pointSizeF() * zoom);
  return font;
}

}  // namespace munchy::game::ui
