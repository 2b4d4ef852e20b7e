#pragma once
// GameView, the game window's client area: the window image, then the status bar picture over
// its bottom rows, drawn at the window's zoom and the screen's device pixel ratio, centred on
// black when it fills the screen. Made and fed by the game window (game/window/game_window.h).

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

  // The factor the picture is drawn at; fill: the view takes whatever size its window gives it
  // (full screen) with the picture centred, else exactly the picture's size.
  void SetZoom(int zoom, bool fill);
  int Zoom() const { return zoom_; }
  // Where the picture lies in the view, in the view's coordinates.
  QRect PictureRect() const;
  // Rectangle r of the picture (at factor 1) changed: it is drawn again at the next paint.
  void Changed(const QRect& r);
  // The whole picture changed and is drawn again at the next paint.
  void ChangedAll();
  // The window image was drawn anew and its owner sees to the paint: the picture at a larger
  // scale follows it.
  void Redrawn();

 signals:
  // The picture moved or changed its factor: what lies over it must follow.
  void PictureMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Device pixels per picture pixel: the zoom times the screen's device pixel ratio.
  double Scale() const;
  // At factor 1 on a plain screen the picture is drawn straight from the window image.
  bool Direct() const;
  // Rectangle r (at factor 1) of the window image with the status bar over it, scaled into
  // the device-pixel picture.
  void Rescale(const QRect& r);
  // A device-pixel picture of the current scale, drawn whole.
  void Rebuild();

  const QImage& window_;
  const QImage& statbar_;
  int zoom_ = 1;
  bool fill_ = false;
  QPoint origin_;
  double builtScale_ = 0;
  QImage composed_;  // the window image with the status bar over it, at factor 1
  QImage scaled_;    // composed_ in device pixels
};

}  // namespace munchy::game::ui
