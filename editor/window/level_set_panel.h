#pragma once
// The set panel at the editor window's right: the levels of the set around the open level (number,
// small picture, the checker's verdict), Add Level, Move Up/Down and Remove, and the set's items
// on the Level and Edit menus. Shown only while the open level belongs to a set and the window
// allows it (View > Level Set Panel, and room on the screen); built by the editor window.

#include <QDockWidget>
#include <QPixmap>
#include <string>
#include <vector>

#include "editor/document/level_set_model.h"
#include "level/cells.h"

class QLabel;
class QListWidget;
class QMainWindow;
class QPushButton;

namespace munchy::editor {
class LevelSetActions;
}  // namespace munchy::editor

namespace munchy::editor::ui {

class LevelSetPanel : public QDockWidget {
  Q_OBJECT

 public:
  LevelSetPanel(LevelSetActions& set, QMainWindow& window);

  // Shows the set as the model now holds it, drawing again the rows of the levels that changed
  // since, or hides the panel when there is none. The open level's row is selected when another
  // level or set opens.
  void Refresh();
  // Whether the panel may show; it shows when allowed and a set is open.
  void Allow(bool allowed);
  bool HasSet() const { return hasSet_; }
  // The level of the selected row, 0 when none is selected.
  int SelectedNumber() const;
  // The panel's small pictures (by whole pixels), margins and width factor times larger, as the
  // rest of the window at View > Zoom; its words take the font ZoomMenu gives it.
  void SetZoom(int factor);

 private:
  void AddMenuItems(QMainWindow& window);
  void UpdateButtons();
  // Wide enough for every button's whole caption in the font and style it is drawn with.
  void FitWidth();
  // A level's small picture at the zoom.
  QPixmap Thumbnail(const level::LevelRows& rows) const;

  LevelSetActions& set_;
  QLabel* title_ = nullptr;
  QLabel* note_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QPushButton* remove_ = nullptr;
  bool hasSet_ = false;
  bool allowed_ = true;
  // What the rows show: the set's folder, its levels and the open level's number.
  std::string shownDir_;
  std::vector<SetLevel> shown_;
  int shownOpen_ = 0;
  int zoom_ = 1;
};

}  // namespace munchy::editor::ui
