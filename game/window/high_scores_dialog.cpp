#include "game/window/high_scores_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "game/rules/game_speed.h"
#include "game/window/dialog_placement.h"
#include "game/window/shown_text.h"
#include "game/window/zoomed_layout.h"

namespace munchy::game::ui {

namespace {

// Rank, name, score, level, seed (random mazes only), speed (only when a game was played below
// the original speed), date, the newest mark; then Watch.
constexpr int kColumns = 8;
const char* const kHeadings[kColumns] = {"",
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Name"),
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Score"),
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Level"),
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Seed"),
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Speed"),
                                         QT_TRANSLATE_NOOP("munchy::game::ui::HighScoresDialog", "Date"),
                                         ""};
constexpr int kSeedColumn = 4;
constexpr int kSpeedColumn = 5;
constexpr int kColumnGap = 16;
constexpr int kButtonWidth = 105;
constexpr const char* kNewestMark = "\xE2\x97\x80 newest";  // a left-pointing triangle

// A shorter string comes back whole and an empty one gives an empty cell, since substr from
// position 0 cannot throw.
QString DateOf(const std::string& when) {
  // "yyyy-MM-ddTHH:mm:ss.zzz": the day is enough for the table.
  return QString::fromStdString(when.substr(0, 10));
}

}  // namespace

HighScoresDialog::HighScoresDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("High Scores"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  setLabel_ = new QLabel(this);
  setLabel_->setObjectName("setLabel");
  setLabel_->setTextFormat(Qt::PlainText);  // the set's name, from its description file
  setLabel_->hide();
  outer->addWidget(setLabel_);
  grid_ = new QGridLayout;
  outer->addLayout(grid_);
  okButton_ = new QPushButton("OK", this);
  okButton_->setObjectName("okButton");
  okButton_->setDefault(true);
  outer->addWidget(okButton_, 0, Qt::AlignHCenter);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(okButton_);
  zoomed_.Remember(*this);
  LayOut();
}

void HighScoresDialog::SetZoom(int zoom) {
  // Factors below 1 are ignored and keep the last good one. At zoom 2 the column gap becomes 32
  // and the button 210 wide.
  if (zoom == zoom_ || zoom < 1) return;
  zoom_ = zoom;
  LayOut();
}

void HighScoresDialog::LayOut() {
  const int k = zoom_;
  // The labels made by Fill take the dialog's font.
  grid_->setVerticalSpacing(zoomed_.Apply(*this, k));
  grid_->setHorizontalSpacing(kColumnGap * k);
  okButton_->setFixedWidth(kButtonWidth * k);
}

void HighScoresDialog::NameSet(const QString& name, bool gameOwnSet) {
  // The set's name comes from its description file: its control characters written out.
  const QString shown = ShownText(name.toStdString());
  setWindowTitle(gameOwnSet ? tr("High Scores") : tr("High Scores: %1").arg(shown));
  setLabel_->setText(tr("Level set: %1").arg(shown));
  setLabel_->show();
}

void HighScoresDialog::Fill(const keep::HighScoreTable& table) {
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const auto& entries = table.Entries();
  if (entries.empty()) {
    grid_->addWidget(new QLabel(tr("No scores yet: finish a game to make the table."), this), 0, 0);
    return;
  }
  // The seed column only for a table of random mazes, whose games each have one; the speed column
  // only when a game in it was played below the original speed, so that a table of games at the
  // original speed looks as it always did.
  const bool seeds = std::any_of(entries.begin(), entries.end(), [](const keep::ScoreEntry& e) { return e.seed; });
  const bool speeds = std::any_of(entries.begin(), entries.end(),
                                  [](const keep::ScoreEntry& e) { return e.gameSpeed != game::kFullGameSpeed; });
  auto shown = [&](int c) { return (c != kSeedColumn || seeds) && (c != kSpeedColumn || speeds); };
  int at = 0;
  for (int c = 0; c < kColumns; ++c) {
    if (!shown(c)) continue;
    auto* heading = new QLabel(tr(kHeadings[c]), this);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    grid_->addWidget(heading, 0, at++);
  }
  const int watchColumn = at;
  const int newest = table.NewestRow();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const keep::ScoreEntry& e = entries[i];
    const int row = static_cast<int>(i) + 1;
    const QString cells[kColumns] = {QString::number(row) + ".",
                                     ShownText(e.name),
                                     QString::number(e.score),
                                     QString::number(e.level),
                                     e.seed ? QString::number(*e.seed) : QString(),
                                     tr("%1 %", "a game speed in percent").arg(e.gameSpeed),
                                     DateOf(e.when),
                                     static_cast<int>(i) == newest ? QString::fromUtf8(kNewestMark) : QString()};
    at = 0;
    for (int c = 0; c < kColumns; ++c) {
      if (!shown(c)) continue;
      // The names come from the table file that every copy of the game shares: shown as written,
      // their control characters written out.
      auto* label = new QLabel(cells[c], this);
      label->setTextFormat(Qt::PlainText);
      if (c == 0 || c == 2 || c == 3 || c == kSeedColumn || c == kSpeedColumn)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (static_cast<int>(i) == newest) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
      }
      grid_->addWidget(label, row, at++);
    }
    const std::string path = replayPath_ && !e.replay.empty() ? replayPath_(e.replay) : std::string();
    if (!path.empty()) {
      auto* watch = new QPushButton(tr("Watch"), this);
      watch->setObjectName("watchButton" + QString::number(row));
      // Which game it plays, for a screen reader that meets the button on its own.
      watch->setAccessibleDescription(
          tr("Plays the replay of row %1: %2, %3 points, level %4").arg(row).arg(cells[1], cells[2], cells[3]));
      watch->setAutoDefault(false);
      connect(watch, &QPushButton::clicked, this, [this, path] {
        chosenReplay_ = path;
        accept();
      });
      grid_->addWidget(watch, row, watchColumn);
    }
  }
}

void HighScoresDialog::OpenTable(const keep::HighScoreTable& table, const QWidget& owner) {
  chosenReplay_.clear();
  Fill(table);
  owner_ = &owner;
  open();
}

void HighScoresDialog::showEvent(QShowEvent* event) {
  // Comes before the move, so that centring works with the size the current rows need.
  adjustSize();
  if (owner_) move(CentreOver(OuterRect(*owner_), OuterSize(*this, *owner_)));
  okButton_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace munchy::game::ui
