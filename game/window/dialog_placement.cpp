#include "game/window/dialog_placement.h"

#include <QWidget>


namespace munchy::game::ui {

QPoint CentreOver(const QRect& owner, const QSize& inner) {
  return {owner.left() + owner.width() / 2 - inner.width() / 2, owner.top() + owner.height() / 2 - inner.height() / 2};
}

QRect OuterRect(const QWidget& window) { return window.frameGeometry(); }

QSize OuterSize(const QWidget& window, const QWidget& owner) {
  const QSize own = window.frameGeometry().size();
  if (window.testAttribute(Qt::WA_WState_Created) && own != window.size()) return own;
  // Not yet framed by the window system: assume the owner's frame.
  const QSize frame = owner.frameGeometry().size() - owner.size();
  return window.size() + frame;
}

int CentredLeft(int outerWidth, int width) { return outerWidth / 2 - width / 2; }

}  // namespace munchy::game::ui
