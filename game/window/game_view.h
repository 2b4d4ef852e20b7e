#pragma once
// GameView, the game window's client area: the window image, then the status bar picture over
// its bottom rows. Made and fed by the game window (game/window/game_window.h).

#include <QImage>
#include <QWidget>

namespace munchy::game::ui {

class GameView : public QWidget {
  Q_OBJECT
 public:
  // Where the status bar picture starts, from the top of the client area.
  static constexpr int kStatbarTop = 448;

  // Shows window and statbar as they are at each paint; both must outlive the view.
  GameView(const QImage& window, const QImage& statbar, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& window_;
  const QImage& statbar_;
};

}  // namespace munchy::game::ui
