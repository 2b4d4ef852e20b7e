#pragma once
// The about box frmAbout: the hero, the title, the credits and an OK button. Shown modally
// over the game window by Help > About.

#include <QDialog>

#include "game/window/message_dialog.h"

class QLabel;
class QFrame;
class QPlainTextEdit;
class QPushButton;

// The hero facing right with its mouth open, 32 x 32 on white: the about box's picture and the
// window's icon.
QImage HeroPicture();

// The credits of the about box, one line per line.
extern const char* const kCredits;

class frmAbout : public OkOnlyDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 425;
  static constexpr int kClientHeight = 251;

  explicit frmAbout(QWidget* parent = nullptr);

  // Centres the box over owner, then shows it modally until OK.
  void ShowCentred(const QWidget& owner);

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const QWidget* owner_ = nullptr;
  void FormShow();
};
