#pragma once
// ControlsDialog, Options > Controls...: a button for each key of each direction and for Pause;
// a click waits for the next key press, which the bindings take or refuse in plain words. The
// game window opens it modally and keeps the keys on OK; the rules of the keys are KeyBindings'.

#include <QDialog>
#include <array>

#include "game/keep/key_bindings.h"
#include "game/window/zoomed_layout.h"

class QEvent;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace munchy::game::ui {

class ControlsDialog : public QDialog {
  Q_OBJECT
 public:
  // Object names: a key's button "key_<Action>_<n>" ("key_Up_0"), the refusal "refusal", the
  // button box "buttons".
  explicit ControlsDialog(const keep::KeyBindings& keys, QWidget* parent = nullptr);

  // The dialog's text, spacing and buttons zoom times as large, to go with the game window.
  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }

  const keep::KeyBindings& Bindings() const { return keys_; }
  // How a key is named on the buttons and the title screen: "A", ",", "Up", "Space".
  static QString KeyName(int key);

 protected:
  // While a button waits, every key press (Tab, Enter and the menus' letters too) is for it.
  bool event(QEvent* event) override;

 private:
  void Wait(keep::KeySlot slot);
  void Take(const QKeyEvent& press);
  void StopWaiting();
  void ShowKeys();
  // The button's accessible name: its row's word and the key it shows.
  void NameButton(keep::KeySlot slot);
  QPushButton* Button(keep::KeySlot slot) const;
  // Font, spacing and the keys' button widths at the dialog's factor.
  void LayOut();

  keep::KeyBindings keys_;
  std::array<std::array<QPushButton*, keep::kKeysPerDirection>, keep::kKeyActionCount> buttons_{};
  QLabel* refusal_ = nullptr;
  bool waiting_ = false;
  keep::KeySlot waitingSlot_;
  QGridLayout* grid_ = nullptr;
  int zoom_ = 1;
  ZoomedLayout zoomed_;
};

}  // namespace munchy::game::ui
