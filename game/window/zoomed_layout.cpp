#include "game/window/zoomed_layout.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "game/window/zoomed_font.h"

namespace munchy::game::ui {

void ZoomedLayout::Remember(const QWidget& dialog) {
  margins_ = dialog.layout()->contentsMargins();
  spacing_ = dialog.layout()->spacing();
}

int ZoomedLayout::Apply(QWidget& dialog, int k) const {
  // At 1x the dialog keeps the desktop's font; its labels and buttons take the dialog's.
  dialog.setFont(k == 1 ? QFont() : ZoomedFont(QApplication::font(&dialog), k));
  dialog.layout()->setContentsMargins(margins_ * k);
  const int spacing = std::max(spacing_, 0) * k;
  dialog.layout()->setSpacing(spacing);
  return spacing;
}

}  // namespace munchy::game::ui
