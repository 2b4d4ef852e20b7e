#pragma once
// MessageDialog: a lost life, the end of the game, a completed level or game, each with its
// caption, line of text and picture. The game window opens it, modal to the window, when the
// rules ask, and sends their answer when it closes.

#include <string>

#include "game/rules/asset_folders.h"
#include "game/rules/game_types.h"
#include "game/window/ok_only_dialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace munchy::game::ui {

class MessageDialog : public OkOnlyDialog {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 544;
  static constexpr int kClientHeight = 385;

  // The controls' object names: "messageText", "picture", "okButton".
  explicit MessageDialog(QWidget* parent = nullptr);

  // Fills caption, text and picture (found by PicturePath in folders) for kind and centres the
  // dialog over owner. False, with nothing changed but the cleared text, for a kind that has no message.
  // A picture that cannot be loaded leaves the picture area without a picture; it names the
  // file and the reason instead, and the same words go to the standard error stream.
  bool Prepare(MessageKind kind, const QWidget& owner, const AssetFolders& folders);
  // The dialog and everything in it zoom times as large, to go with the game window.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  // Prepare, then open it, modal to the window it belongs to, and return at once: finished()
  // comes when OK closes it.
  bool Open(MessageKind kind, const QWidget& owner, const AssetFolders& folders);
  // Presses OK as a click would, when the dialog is open; false when it is not.
  bool PressOk();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Centres the picture and the button, and gives the button the focus.
  void PlaceControls();
  void CentreControls();
  // Sizes, places and fonts at the dialog's factor.
  void LayOut();

  QTextEdit* messageText_ = nullptr;
  QLabel* picture_ = nullptr;
  QPushButton* okButton_ = nullptr;
  const QWidget* owner_ = nullptr;
  int zoom_ = 1;
};

}  // namespace munchy::game::ui
