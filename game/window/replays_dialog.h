#pragma once
// ReplaysDialog, Game > Replays...: the recorded games, newest first, with their date, levels,
// score, level reached and length; Watch (or a double click, or Return) picks one to watch. The
// list is read off the GUI thread (ReplayCatalogue) and filled in as it comes; a damaged file
// shows as damaged with its reason. Everything a replay says is shown as plain text, its control
// characters written out. The game window makes it on first use.

#include <QDialog>
#include <string>
#include <vector>

#include "game/replay/replay_store.h"
#include "game/window/zoomed_layout.h"

class QPushButton;
class QTreeWidget;

namespace munchy::game::replay {
class ReplayCatalogue;
}

namespace munchy::game::ui {

class ReplaysDialog : public QDialog {
  Q_OBJECT
 public:
  enum Column { DateColumn, LevelsColumn, ScoreColumn, LevelColumn, LengthColumn, kColumnCount };

  // Object names: the list "replayList", the buttons "watchButton" and "closeButton". store must
  // outlive the dialog.
  explicit ReplaysDialog(const replay::ReplayStore& store, QWidget* parent = nullptr);

  // The dialog's text, spacing and buttons zoom times as large, to go with the game window.
  void SetZoom(int zoom);

  // Lists the replays afresh, centres the dialog over owner and shows it modally. The path of
  // the replay to watch, or "" when the dialog was closed.
  std::string Choose(const QWidget& owner);

  // The rows as listed so far, in the list's order.
  const std::vector<replay::ReplaySummary>& Rows() const { return rows_; }

  // What a row's columns say of a replay read: its set, or "Random mazes, seed N".
  static QString LevelsText(const replay::Replay& replay);
  // A game's length from its ticks, 45 ms each at the original speed and longer at a slower one
  // (game/rules/game_speed.h): "m:ss".
  static QString LengthText(std::int64_t ticks, int gameSpeed);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void TakeNames(const std::vector<std::string>& names);
  void TakeReplay(int row, const replay::ReplaySummary& summary);
  void ShowSelected();
  int SelectedRow() const;

  replay::ReplayCatalogue* catalogue_ = nullptr;
  std::vector<replay::ReplaySummary> rows_;
  std::vector<bool> read_;  // a row for each name: its replay is in
  QTreeWidget* list_ = nullptr;
  QPushButton* watchButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  const QWidget* owner_ = nullptr;
  int zoom_ = 1;
  ZoomedLayout zoomed_;
};

}  // namespace munchy::game::ui
