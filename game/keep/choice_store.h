#pragma once
// The player's remembered choices: Sound FX and Music on or off, kept between runs with
// QSettings in the XDG config folder ($XDG_CONFIG_HOME/Gulpo/Gulpo.conf, by default
// ~/.config/Gulpo/Gulpo.conf). The game window reads them once the audio device is open and
// writes every change of the Options items. QtCore only.

#include <QString>

struct SoundChoices {
  bool soundFx = true;
  bool music = true;

  bool operator==(const SoundChoices&) const = default;
};

class ChoiceStore {
 public:
  // Both on when nothing was stored.
  SoundChoices Load() const;
  void Save(const SoundChoices& choices);
  // The file the choices live in.
  QString FileName() const;
};
