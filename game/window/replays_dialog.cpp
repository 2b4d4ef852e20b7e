/*
 * Shows recorded games in a list that fills while the dialog is open, and hands back the path of
 * the one picked. Choose empties the list, starts the catalogue and blocks in exec(), during which
 * the catalogue's signals fill it: TakeNames makes a placeholder row for each name, then
 * TakeReplay fills rows one at a time. A row's number indexes list_, rows_ and read_ alike, so the
 * three must keep the same order and length. ShowSelected lets Watch work only on a row that is
 * read and undamaged, and closing stops the catalogue.
 */
#include "game/window/replays_dialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTextDocument>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "game/replay/replay_catalogue.h"
#include "game/rules/game_speed.h"
#include "game/rules/game_types.h"
#include "game/window/dialog_placement.h"
#include "game/window/shown_text.h"
#include "game/window/shown_words.h"

namespace munchy::game::ui {

namespace {

constexpr int kButtonWidth = 105;
constexpr int kListWidth = 560;
constexpr int kListHeight = 220;

// When the game began, in local time: from the replay, else from its file's name, which starts
// with the time it was made at.
QString DateText(const replay::ReplaySummary& summary) {
  // A row that is only a name so far has no recordedAt, which parses as invalid, and a damaged
  // replay's own date is not used; both fall back to the file name.
  QDateTime when = QDateTime::fromString(QString::fromStdString(summary.replay.recordedAt), Qt::ISODate);
  if (!when.isValid() || !summary.error.empty()) {
    // The first 24 characters are the stamp: 10 for the date, T, 8 for the time, a point, 3 for
    // the milliseconds and Z. The quoted 'Z' is matched as a plain letter, so the zone is set by
    // hand afterwards; that keeps the digits and only says they are UTC.
    when = QDateTime::fromString(QString::fromStdString(summary.name.substr(0, 24)), "yyyy-MM-ddTHH-mm-ss.zzz'Z'");
    when.setTimeZone(QTimeZone::utc());
  }
  return when.isValid() ? when.toLocalTime().toString("yyyy-MM-dd HH:mm") : ShownText(summary.name);
}

}  // namespace

ReplaysDialog::ReplaysDialog(const replay::ReplayStore& store, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Replays"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName("replayList");
  list_->setAccessibleName(tr("Replays"));
  list_->setAccessibleDescription(tr("The games recorded, newest first: Watch plays the one chosen."));
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels({tr("Date"), tr("Set"), tr("Score"), tr("Level"), tr("Length")});
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setUniformRowHeights(true);
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(LevelsColumn, QHeaderView::Stretch);
  for (int c : {DateColumn, ScoreColumn, LevelColumn, LengthColumn})
    list_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  outer->addWidget(list_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  watchButton_ = new QPushButton(tr("Watch"), this);
  watchButton_->setObjectName("watchButton");
  watchButton_->setDefault(true);
  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName("closeButton");
  // With auto-default on, Close would take over as the default button while it has the focus;
  // Watch is to stay the one Return presses.
  closeButton_->setAutoDefault(false);
  buttons->addWidget(watchButton_);
  buttons->addWidget(closeButton_);
  outer->addLayout(buttons);
  zoomed_.Remember(*this);
  SetZoom(1);

  connect(watchButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ShowSelected(); });
  // Activating a row goes round the button, so the button's enabled state is asked here too.
  connect(list_, &QTreeWidget::itemActivated, this, [this] {
    if (watchButton_->isEnabled()) accept();
  });
  setFocusProxy(list_);

  catalogue_ = new replay::ReplayCatalogue(store, this);
  connect(catalogue_, &replay::ReplayCatalogue::Listed, this, &ReplaysDialog::TakeNames);
  connect(catalogue_, &replay::ReplayCatalogue::Found, this, &ReplaysDialog::TakeReplay);
}

void ReplaysDialog::SetZoom(int zoom) {
  // A zoom below 1 leaves the former one in place. Sizes start from the constants each time, so
  // repeated calls do not add up: zoom 2 gives a list of at least 1120 by 440 and buttons 210
  // wide.
  if (zoom < 1) return;
  zoom_ = zoom;
  zoomed_.Apply(*this, zoom_);
  list_->setMinimumSize(kListWidth * zoom_, kListHeight * zoom_);
  for (QPushButton* b : {watchButton_, closeButton_}) b->setFixedWidth(kButtonWidth * zoom_);
}

QString ReplaysDialog::LevelsText(const replay::Replay& replay) {
  if (replay.levels.kind == replay::ReplayLevels::Kind::Maze)
    return tr("Random mazes, seed %1").arg(replay.levels.mazeSeed);
  return ShownText(replay.levels.setName);
}

QString ReplaysDialog::LengthText(std::int64_t ticks, int gameSpeed) {
  // At 45 ms a tick, 1500 ticks are 67500 ms, cut to 67 whole seconds and shown as 1:07.
  const std::int64_t seconds = ticks * GameTickMsAt(gameSpeed) / 1000;
  return QString::number(seconds / 60) + ":" + QString::number(seconds % 60).rightJustified(2, '0');
}

int ReplaysDialog::SelectedRow() const {
  QTreeWidgetItem* item = list_->currentItem();
  return item ? list_->indexOfTopLevelItem(item) : -1;
}

void ReplaysDialog::TakeNames(const std::vector<std::string>& names) {
  list_->clear();
  // Both are sized before a row is selected: setCurrentItem runs ShowSelected through its signal,
  // and that indexes read_.
  rows_.assign(names.size(), {});
  read_.assign(names.size(), false);
  for (std::size_t row = 0; row < names.size(); ++row) {
    rows_[row].name = names[row];
    auto* item = new QTreeWidgetItem(list_);
    item->setText(DateColumn, DateText(rows_[row]));
    item->setText(LevelsColumn, tr("reading..."));
  }
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  // An empty list gets no current item, so Watch has to be turned off from here.
  ShowSelected();
}

void ReplaysDialog::TakeReplay(int row, const replay::ReplaySummary& summary) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  rows_[static_cast<std::size_t>(row)] = summary;
  read_[static_cast<std::size_t>(row)] = true;
  QTreeWidgetItem* item = list_->topLevelItem(row);
  item->setText(DateColumn, DateText(summary));
  if (!summary.error.empty()) {
    item->setText(LevelsColumn, tr("Damaged: %1").arg(ShownWords(ShownText(summary.error))));
    // The whole reason, however narrow the column: a tool tip spelt out as HTML of the plain text,
    // so that Qt never takes it for rich text.
    item->setToolTip(LevelsColumn, Qt::convertFromPlainText(tr("Damaged: %1").arg(ShownWords(ShownText(summary.error))),
                                                            Qt::WhiteSpaceNormal));
    for (int c : {ScoreColumn, LevelColumn, LengthColumn}) item->setText(c, QString());
  } else {
    const replay::Replay& r = summary.replay;
    item->setText(LevelsColumn, LevelsText(r));
    item->setText(ScoreColumn, QString::number(r.outcome.score));
    item->setText(LevelColumn, QString::number(r.outcome.level));
    item->setText(LengthColumn, LengthText(r.outcome.ticks, r.gameSpeed));
    for (int c : {ScoreColumn, LevelColumn, LengthColumn}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The chosen row may just have become watchable; the selection has not changed, so no signal
  // would tell.
  if (row == SelectedRow()) ShowSelected();
}

void ReplaysDialog::ShowSelected() {
  const int row = SelectedRow();
  watchButton_->setEnabled(row >= 0 && read_[static_cast<std::size_t>(row)] &&
                           rows_[static_cast<std::size_t>(row)].error.empty());
}

std::string ReplaysDialog::Choose(const QWidget& owner) {
  TakeNames({});
  catalogue_->List();
  // Set only while the dialog runs: showEvent centres over it, and no pointer to the owner is kept
  // afterwards.
  owner_ = &owner;
  const bool ok = exec() == QDialog::Accepted;
  owner_ = nullptr;
  const int row = SelectedRow();
  if (!ok || row < 0 || !read_[static_cast<std::size_t>(row)]) return {};
  const replay::ReplaySummary& chosen = rows_[static_cast<std::size_t>(row)];
  return chosen.error.empty() ? chosen.path : std::string();
}

void ReplaysDialog::done(int result) {
  // accept() and reject() both end in done(), so the catalogue is stopped whichever way the dialog
  // closes.
  catalogue_->Stop();
  QDialog::done(result);
}

void ReplaysDialog::showEvent(QShowEvent* event) {
  // The size must be settled first, because the centring below is worked out from it.
  adjustSize();
  if (owner_) move(CentreOver(OuterRect(*owner_), OuterSize(*this, *owner_)));
  list_->setFocus();
  QDialog::showEvent(event);
}

}  // namespace munchy::game::ui
