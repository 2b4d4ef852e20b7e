#pragma once
// The high score dialog frmHighScores: the ten best games (rank, name, score, level, date),
// the newest entry marked, and an OK button. Shown modally over the game window by
// Game > High Scores; the game window creates it on first use.

#include <QDialog>

#include "game/keep/high_score_table.h"

class QGridLayout;
class QLabel;
class QPushButton;

class frmHighScores : public QDialog {
  Q_OBJECT
 public:
  explicit frmHighScores(QWidget* parent = nullptr);

  // Fills the table, centres the dialog over owner and shows it modally until OK.
  void ShowTable(const HighScoreTable& table, const QWidget& owner);

  // The text of cell (row, column) as shown; row 0 is the heading. For tests.
  QString CellText(int row, int column) const;
  // The row (from 1) drawn as the newest entry, 0 when none.
  int MarkedRow() const { return markedRow_; }

  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill(const HighScoreTable& table);

  QGridLayout* grid_ = nullptr;
  const QWidget* owner_ = nullptr;
  int markedRow_ = 0;
};
