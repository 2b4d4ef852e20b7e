#pragma once
// AboutBox: the hero, the title, the credits and an OK button, opened over the game window,
// modal to it, by Help > About; and the hero's picture, which is also the program's icon.

#include <QImage>

#include "game/window/ok_only_dialog.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace munchy::game::ui {

// The hero facing right with its mouth open, 32 x 32 on white: the about box's picture and the
// window's icon.
QImage HeroPicture();

// The credits of the about box, one line per line.
extern const char* const kCredits;

class AboutBox : public OkOnlyDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 425;
  static constexpr int kClientHeight = 251;

  // The controls' object names: "pictureFrame", "picture", "title", "credits", "okButton".
  explicit AboutBox(QWidget* parent = nullptr);

  // The box and everything in it zoom times as large, to go with the game window.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // Centres the box over owner, then opens it, modal to the window it belongs to, and returns at
  // once: finished() comes when OK closes it.
  void OpenCentred(const QWidget& owner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Centres the button across the box, shows the credits from their top and gives the button
  // the focus.
  void PlaceControls();
  // Sizes, places, fonts and the picture at the box's factor.
  void LayOut();

  QFrame* pictureFrame_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* title_ = nullptr;
  QPlainTextEdit* credits_ = nullptr;
  QPushButton* okButton_ = nullptr;
  const QWidget* owner_ = nullptr;
  int zoom_ = 1;
};

}  // namespace munchy::game::ui
