#pragma once
// OkOnlyDialog, a modal box that only its OK button closes: the base of the game's message
// dialog and about box (game/window/message_dialog.h, game/window/about_box.h).

#include <QDialog>

namespace munchy::game::ui {

class OkOnlyDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;
  // Escape, and a close that does not come from OK, end here and change nothing.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace munchy::game::ui
