#pragma once
// StatusLabels, the five labels of the game window's figures: the pill count, the level, the
// lives and the score over the status bar picture, and the power countdown in the playfield's
// top-left corner. They hold their places over the picture at the window's factor, their look
// (the original blue and red, or High Contrast's light figures on dark and a larger, framed
// countdown), and what a screen reader reads for each ("Pills: 7 of 152", "Power: 7 seconds"),
// told to it only when it changes. The game window makes them over its view and sets their
// text as the rules ask.

#include <QCoreApplication>
#include <QFont>
#include <QPoint>
#include <QString>
#include <array>

#include "game/rules/game_types.h"

class QLabel;
class QWidget;

namespace munchy::game::ui {

class StatusLabels {
  Q_DECLARE_TR_FUNCTIONS(StatusLabels)

 public:
  // The labels as children of view, each with its object name ("PillsLabel", "LevelLabel",
  // "LivesLabel", "ScoreLabel", "PowerLabel"), its text at creation and the original look;
  // the countdown hidden.
  explicit StatusLabels(QWidget& view);

  // Over the picture whose top-left corner lies at origin in the view, drawn zoom times as
  // large: the text is set at the larger size, not blown up with the picture.
  void LayOut(QPoint origin, int zoom);

  // The label shows text, and a screen reader reads its meaning with it; the countdown sizes
  // itself to its text.
  void SetText(StatusLabel label, const QString& text);
  QString Text(StatusLabel label) const;
  void SetPowerVisible(bool visible);
  // Visible as far as window goes, also before the window itself is first shown.
  bool PowerVisibleTo(const QWidget& window) const;

  // Light figures on dark, and the countdown larger and framed; off, the original look.
  void SetHighContrast(bool on);

 private:
  // The colours, fonts and frame of the look at the factor, and the places.
  void Style();

  std::array<QLabel*, kStatusLabelCount> labels_{};
  QFont font_;  // looked up once: the lookup lists the installed font families
  QPoint origin_;
  int zoom_ = 1;
  bool highContrast_ = false;
};

}  // namespace munchy::game::ui
