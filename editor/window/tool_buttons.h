#pragma once
// The drawing tools' buttons in the menu bar's corner, right of the menus: a small picture on
// each (drawn by the picture maker into the run tree's toolicons/), no words, so that the whole
// area under the menu bar stays the tool panel's and the grid's. Each button holds one of the
// Tools menu's own actions (its tooltip saying how the tool is used and its key) and has an
// accessible name of its own. Laid out at each zoom by ZoomMenu; built by ToolsMenu.

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QAction;
class QMenuBar;
class QToolButton;

namespace munchy::editor::ui {

class ToolButtons : public QWidget {
  Q_OBJECT

 public:
  // A picture's side at 1x; a button is a pixel wider all round, for its checked frame.
  static constexpr int kIconSide = 16;
  static constexpr int kButtonSide = kIconSide + 2;

  // Put in bar's top-right corner; the pictures are read from iconDir (ending in "/").
  ToolButtons(QMenuBar& bar, std::string iconDir);

  // A button for action showing the picture iconFile of the icon folder; where that cannot be
  // read, the letter of the action's key in its place.
  void Add(QAction* action, const QString& iconFile, const QString& accessibleName);
  // A gap before the next button, between groups.
  void AddGap();

  // The buttons and their pictures factor times larger, each picture's pixel a square of pixels.
  void SetZoom(int factor);
  // How tall the menu bar is with the buttons at factor in its corner (its menus never zoom).
  int MenuBarHeight(int factor) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  // The row's size at factor.
  QSize RowSize(int factor) const;
  void Place();

  struct Button {
    QToolButton* button;
    QImage picture;  // 1x
    bool gapBefore;
  };
  QMenuBar& bar_;
  std::string iconDir_;
  std::vector<Button> buttons_;
  bool gapNext_ = false;
  int zoom_ = 1;
  // The factor sizeHint answers for: the zoom, or one MenuBarHeight asks about.
  mutable int hintZoom_ = 1;
};

}  // namespace munchy::editor::ui
