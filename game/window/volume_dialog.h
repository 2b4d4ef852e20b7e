#pragma once
// VolumeDialog, Options > Volume...: a slider for the effects' volume and one for the music's,
// each 0 to 100 % of the original loudness, heard as they move. The game window opens it
// modally, with the game held, sets the device's volumes from its signals and keeps them on OK;
// Cancel puts back the volumes it opened with.

#include <QDialog>

#include "game/keep/choice_store.h"
#include "game/window/zoomed_layout.h"

class QGridLayout;
class QLabel;
class QSlider;

namespace munchy::game::ui {

class VolumeDialog : public QDialog {
  Q_OBJECT
 public:
  // Object names: the sliders "effectsVolume" and "musicVolume", the figures beside them
  // "effectsFigure" and "musicFigure", the button box "buttons".
  explicit VolumeDialog(QWidget* parent = nullptr);

  // The sliders at these volumes, with no signal.
  void SetVolumes(const keep::Volumes& volumes);
  keep::Volumes Volumes() const;

  // The dialog's text, spacing and sliders zoom times as large, to go with the game window.
  void SetZoom(int zoom);

 signals:
  // A slider moved, by the pointer, the keys or the wheel: the volumes to hear from now on.
  void VolumesChanged(const keep::Volumes& volumes);
  // The effects' slider was let go, or moved while not held: an effect at its volume is due.
  void EffectsTried();
  // The music's slider moved.
  void MusicTried();

 private:
  // The figures beside the sliders, from the sliders.
  void ShowFigures();
  void LayOut();

  QSlider* effects_ = nullptr;
  QSlider* music_ = nullptr;
  QLabel* effectsFigure_ = nullptr;
  QLabel* musicFigure_ = nullptr;
  QGridLayout* grid_ = nullptr;
  int zoom_ = 1;
  ZoomedLayout zoomed_;
};

}  // namespace munchy::game::ui
