/*
 * The constructor builds the form and wires its signals so that OK follows the seed's text, and
 * Choice reads the fields back afterwards. SeedFromText is the one judge of a seed: the OK button,
 * the accept handler and Choice all ask it, so they agree on what counts as a number. The other
 * fields need no such check, since their widgets bound what they can hold.
 */
#include "editor/window/generate_maze_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "editor/document/shown_words.h"
#include "level/seed_text.h"
#include "levelart/level_picture.h"

namespace munchy::editor::ui {

namespace {

// generate() gives a 32-bit value, at most 4294967295, so the text fits the field's ten digits.
QString RandomSeed() { return QString::number(QRandomGenerator::global()->generate()); }

}  // namespace

std::optional<std::uint32_t> GenerateMazeDialog::SeedFromText(const QString& text) {
  return level::ParseSeed(text.toStdString());
}

GenerateMazeDialog::GenerateMazeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Generate Maze"));
  const maze::MazeOptions defaults;
  auto* form = new QFormLayout(this);
  const auto spin = [this](const char* name, int high, int value) {
    auto* box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(0, high);
    box->setValue(value);
    return box;
  };
  // A line edit rather than a spin box, whose int stops at 2^31 - 1: up to ten digits are
  // typed, and OK waits for a number the generator takes.
  seed_ = new QLineEdit(RandomSeed(), this);
  seed_->setObjectName("MazeSeed");
  // This limits only the characters and the length: 9999999999 passes although it is above
  // 4294967295, and so does an empty field. OK is what holds those back.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), seed_));
  seed_->setToolTip(tr("A whole number from 0 to 4294967295: the same seed gives the same maze"));
  auto* another = new QPushButton(tr("&Another"), this);
  another->setObjectName("AnotherSeed");
  connect(another, &QPushButton::clicked, this, [this] { seed_->setText(RandomSeed()); });
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(another);
  // A label gives its letter to a widget, not to a row of two.
  auto* seedLabel = new QLabel(tr("&Seed:"), this);
  seedLabel->setBuddy(seed_);
  form->addRow(seedLabel, seedRow);
  loops_ = spin("MazeLoops", maze::kMaxLoops, defaults.loops);
  form->addRow(tr("&Loops:"), loops_);
  straightness_ = spin("MazeStraightness", maze::kMaxStraightness, defaults.straightness);
  //: After the share of straight corridors, a percentage.
  straightness_->setSuffix(tr(" %"));
  form->addRow(tr("S&traight corridors:"), straightness_);
  symmetric_ = new QCheckBox(tr("Left and right &mirror each other"), this);
  symmetric_->setObjectName("MazeSymmetric");
  symmetric_->setChecked(defaults.symmetric);
  form->addRow(symmetric_);
  // The level's old picture shows another maze: Picture from Grid is offered at once.
  picture_ = new QCheckBox(tr("Then &draw its picture (Picture from Grid) in"), this);
  picture_->setObjectName("MazePicture");
  picture_->setChecked(true);
  theme_ = new QComboBox(this);
  theme_->setObjectName("MazeTheme");
  // Added in order from 0, so that the box's index is the theme number itself, which Choice relies
  // on.
  for (int t = 0; t < levelart::LevelThemeCount(); ++t) theme_->addItem(ThemeName(t));
  // Both start enabled and ticked, so the two agree before the first toggle.
  connect(picture_, &QCheckBox::toggled, theme_, &QWidget::setEnabled);
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(picture_);
  pictureRow->addWidget(theme_, 1);
  form->addRow(pictureRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  // The handler uses ok_, so ok_ is set first. setText emits textChanged too, so Another enables
  // OK again after a bad entry.
  connect(seed_, &QLineEdit::textChanged, this,
          [this](const QString& text) { ok_->setEnabled(SeedFromText(text).has_value()); });
  // The seed is parsed once more before closing, so that an accepted dialog holds a real seed and
  // not Choice's fallback of 0.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (SeedFromText(seed_->text())) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

MazeChoice GenerateMazeDialog::Choice() const {
  MazeChoice choice;
  choice.seed = SeedFromText(seed_->text()).value_or(0);
  choice.options.loops = loops_->value();
  choice.options.straightness = straightness_->value();
  choice.options.symmetric = symmetric_->isChecked();
  // With the box unticked pictureTheme keeps the value MazeChoice gives it.
  if (picture_->isChecked()) choice.pictureTheme = theme_->currentIndex();
  return choice;
}

}  // namespace munchy::editor::ui
