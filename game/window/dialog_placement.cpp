#include "game/window/dialog_placement.h"

#include <QWidget>

#include "platform/window_frame.h"

namespace munchy::game::ui {

QPoint CentreOver(const QRect& owner, const QSize& inner) {
  return {owner.left() + owner.width() / 2 - inner.width() / 2, owner.top() + owner.height() / 2 - inner.height() / 2};
}

QRect OuterRect(const QWidget& window) {
  // The window manager's own word on the frame: Qt's record of it can stay empty when the
  // frame came after the window was placed.
  return window.geometry().marginsAdded(platform::WindowFrameExtents(window));
}

QSize OuterSize(const QWidget& window, const QWidget& owner) {
  const QMargins own = platform::WindowFrameExtents(window);
  if (window.testAttribute(Qt::WA_WState_Created) && !own.isNull()) return window.geometry().marginsAdded(own).size();
  // Not yet framed by the window system: assume the owner's frame.
  return window.geometry().marginsAdded(platform::WindowFrameExtents(owner)).size();
}

int CentredLeft(int outerWidth, int width) { return outerWidth / 2 - width / 2; }

}  // namespace munchy::game::ui
