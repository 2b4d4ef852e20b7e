#pragma once
// ZoomedLayout, a dialog laid out again at the window's factor: its font at the factor (the
// desktop's own at 1x) and its layout's margins and spacing as the style gave them at 1x, times
// the factor. Used by the High Scores box and the Controls dialog as they grow with the window.

#include <QMargins>

class QWidget;

namespace munchy::game::ui {

class ZoomedLayout {
 public:
  // Takes the margins and spacing that dialog's layout has now, at 1x.
  void Remember(const QWidget& dialog);
  // Lays dialog out at factor k and gives the spacing at k, for the grids inside it.
  int Apply(QWidget& dialog, int k) const;

 private:
  QMargins margins_;
  int spacing_ = 0;
};

}  // namespace munchy::game::ui
