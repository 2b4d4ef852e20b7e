#pragma once
// HighScoresDialog, the ten best games of a level set with the newest marked, opened by Game >
// High Scores modal to the game window, with Watch beside each game whose replay is kept. The game
// window makes it on first use.

#include <QDialog>
#include <functional>
#include <string>

#include "game/keep/high_score_table.h"
#include "game/window/zoomed_layout.h"

class QGridLayout;
class QLabel;
class QPushButton;

namespace munchy::game::ui {

class HighScoresDialog : public QDialog {
  Q_OBJECT
 public:
  // The OK button's object name: "okButton".
  explicit HighScoresDialog(QWidget* parent = nullptr);

  // Names the level set whose table shows: in the line above the table ("setLabel", "Level
  // set: NAME") and, for a set other than the game's own, in the title ("High Scores: NAME").
  void NameSet(const QString& name, bool gameOwnSet);

  // The dialog's text, spacing and button zoom times as large, to go with the game window.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // Where an entry's replay lies: the path of the replay named, "" when it is not kept. Without
  // it no Watch is offered.
  using ReplayPath = std::function<std::string(const std::string& replayName)>;
  void OfferReplays(ReplayPath pathOf) { replayPath_ = std::move(pathOf); }

  // Fills the table, centres the dialog over owner and opens it, modal to the window it belongs
  // to, returning at once: finished() comes when OK, Escape or a Watch button (object name
  // "watchButtonN", N the row from 1) closes it.
  void OpenTable(const keep::HighScoreTable& table, const QWidget& owner);
  // The path of the replay whose Watch closed the dialog last; "" when OK did.
  const std::string& ChosenReplay() const { return chosenReplay_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill(const keep::HighScoreTable& table);
  // Font, spacing and the button's width at the dialog's factor.
  void LayOut();

  QLabel* setLabel_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QPushButton* okButton_ = nullptr;
  const QWidget* owner_ = nullptr;
  ReplayPath replayPath_;
  std::string chosenReplay_;
  int zoom_ = 1;
  ZoomedLayout zoomed_;
};

}  // namespace munchy::game::ui
