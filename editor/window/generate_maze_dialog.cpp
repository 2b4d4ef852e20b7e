/*
 * Builds a form of three spin boxes and a check box, and turns what they hold into a MazeChoice on
 * request. The widgets are the only state: Choice() reads them at the moment of the call, so it
 * gives the user's last entries once the dialog has closed. No maze is made here; OK and Cancel
 * only end the dialog with their result.
 */
#include "editor/window/generate_maze_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <climits>

namespace munchy::editor::ui {

GenerateMazeDialog::GenerateMazeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Generate Maze");
  const maze::MazeOptions defaults;
  auto* form = new QFormLayout(this);
  // The range is set before the value because setValue() clamps to the range in force. A new spin
  // box runs from 0 to 99, so a seed of 250000 set first would become 99.
  const auto spin = [this](const char* name, int high, int value) {
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(0, high);
    box->setValue(value);
    return box;
  };
  // The spin box holds an int: seeds up to 2^31 - 1 (MunED --generate takes any 32-bit seed).
  seed_ = spin("MazeSeed", INT_MAX, static_cast<int>(QRandomGenerator::global()->bounded(1000000)));
  auto* another = new QPushButton("&Another", this);
  another->setObjectName("AnotherSeed");
  // Draws from 0 to 999999, as the first seed is drawn; larger seeds can still be typed.
  connect(another, &QPushButton::clicked, this,
          [this] { seed_->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1000000))); });
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(another);
  // A label gives its letter to a widget, not to a row of two.
  auto* seedLabel = new QLabel("&Seed:", this);
  seedLabel->setBuddy(seed_);
  form->addRow(seedLabel, seedRow);
  loops_ = spin("MazeLoops", maze::kMaxLoops, defaults.loops);
  form->addRow("&Loops:", loops_);
  straightness_ = spin("MazeStraightness", maze::kMaxStraightness, defaults.straightness);
  straightness_->setSuffix(" %");
  form->addRow("S&traight corridors:", straightness_);
  symmetric_ = new QCheckBox("Left and right &mirror each other", this);
  symmetric_->setObjectName("MazeSymmetric");
  symmetric_->setChecked(defaults.symmetric);
  form->addRow(symmetric_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

MazeChoice GenerateMazeDialog::Choice() const {
  MazeChoice choice;
  // The cast loses nothing, as the box's range starts at 0.
  choice.seed = static_cast<std::uint32_t>(seed_->value());
  choice.options.loops = loops_->value();
  choice.options.straightness = straightness_->value();
  choice.options.symmetric = symmetric_->isChecked();
  return choice;
}

}  // namespace munchy::editor::ui
