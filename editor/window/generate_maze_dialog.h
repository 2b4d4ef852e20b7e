#pragma once
// The Level > Generate Maze... dialog: the seed of the maze, its loops, how straight its
// corridors run and whether it is symmetric. Opened by the editor window for
// EditorActions::GenerateMazeGrid.

#include <QDialog>

#include "editor/document/editor_host.h"

class QCheckBox;
class QSpinBox;

namespace munchy::editor::ui {

class GenerateMazeDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts on a seed drawn at random and the generator's default options.
  explicit GenerateMazeDialog(QWidget* parent);
  MazeChoice Choice() const;

 private:
  QSpinBox* seed_ = nullptr;
  QSpinBox* loops_ = nullptr;
  QSpinBox* straightness_ = nullptr;
  QCheckBox* symmetric_ = nullptr;
};

}  // namespace munchy::editor::ui
