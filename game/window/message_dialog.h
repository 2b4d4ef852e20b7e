#pragma once
// The message dialog frmDialog: a lost life, the end of the game, a completed level or game,
// each with its caption, line of text and picture. Shown modally over the game window.
// Also the base of the game's boxes that only OK closes, and the centring rules that the
// about box (game/window/about_box) shares.

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <string>

#include "game/rules/game_types.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The top-left corner that centres a window of outer size inner over a window whose outer
// rectangle is owner: each half size rounded down on its own.
QPoint CentreOver(const QRect& owner, const QSize& inner);

// The outer rectangle of a top-level window, and the outer size a window will have, taking the
// frame of owner where the window's own frame is not known yet.
QRect OuterRect(const QWidget& window);
QSize OuterSize(const QWidget& window, const QWidget& owner);

// The left of a control of the given width centred across a dialog of outer width outerWidth,
// in the dialog's client coordinates: each half rounded down on its own.
int CentredLeft(int outerWidth, int width);

// A modal box that only its OK button closes: Escape and the window manager's close do nothing.
class OkOnlyDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  // Escape, and a close that does not come from OK, end here and change nothing.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class frmDialog : public OkOnlyDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 544;
  static constexpr int kClientHeight = 385;

  explicit frmDialog(QWidget* parent = nullptr);

  // Fills caption, text and picture (from imagesDir) for kind and centres the dialog over
  // owner. False, with nothing changed but the cleared text, for a kind that has no message.
  // A picture that cannot be loaded leaves the picture area without a picture; it names the
  // file and the reason instead, and the same words go to the standard error stream.
  bool Prepare(MessageKind kind, const QWidget& owner, const std::string& imagesDir);
  // Prepare, then show modally until OK.
  bool ShowMessage(MessageKind kind, const QWidget& owner, const std::string& imagesDir);

  QTextEdit* Memo1 = nullptr;
  QLabel* Image = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void CentreControls();
  const QWidget* owner_ = nullptr;
};
