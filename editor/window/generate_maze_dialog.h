#pragma once
// The Level > Generate Maze... dialog: the seed of the maze (any 32-bit number, 0 to 4294967295),
// its loops, how straight its corridors run, whether it is symmetric, and whether a picture is
// drawn from it at once and in which theme. Opened by the editor window for
// EditorActions::GenerateMazeGrid.

#include <QDialog>
#include <cstdint>
#include <optional>

#include "editor/document/editor_host.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace munchy::editor::ui {

class GenerateMazeDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts on a seed drawn at random, the generator's default options and a picture wanted.
  explicit GenerateMazeDialog(QWidget* parent);
  // The choice; the seed 0 while the field holds none (OK is disabled then).
  MazeChoice Choice() const;
  // The seed a field's text gives, read as every seed is (level::ParseSeed).
  static std::optional<std::uint32_t> SeedFromText(const QString& text);

 private:
  QLineEdit* seed_ = nullptr;
  QSpinBox* loops_ = nullptr;
  QSpinBox* straightness_ = nullptr;
  QCheckBox* symmetric_ = nullptr;
  QCheckBox* picture_ = nullptr;
  QComboBox* theme_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace munchy::editor::ui
