#pragma once
// ChoiceStore, the player's remembered Sound FX and Music choices, keys and level set, kept
// between runs with QSettings (QtCore only). The game window reads the sound choices once the
// audio device is open and the keys at once; main reads the level set.

#include <QString>
#include <string>
#include <vector>

#include "game/keep/key_bindings.h"

namespace munchy::game::keep {

struct SoundChoices {
  bool soundFx = true;
  bool music = true;

  bool operator==(const SoundChoices&) const = default;
};

// The choices live in the XDG config folder ($XDG_CONFIG_HOME/Gulpo/Gulpo.conf, by default
// ~/.config/Gulpo/Gulpo.conf); the game window writes every change of the Options items.
class ChoiceStore {
 public:
  // Both on when nothing was stored.
  SoundChoices Load() const;
  void Save(const SoundChoices& choices);
  // The keys of Options > Controls, under Controls/Up ... Controls/Pause; the defaults when
  // nothing was stored. What a hand-edited file holds that cannot be kept is left out as
  // KeyBindings::FromTexts says, each with a line "FILE: Controls/ACTION: ...": into `said`
  // when given, else on the standard error stream after "Gulpo: ".
  KeyBindings LoadKeys(std::vector<std::string>* said = nullptr) const;
  void SaveKeys(const KeyBindings& keys);
  // The level set chosen last: "" for the game's own, else the user set's folder name.
  // Key "Levels/Set".
  QString LevelSet() const;
  void SaveLevelSet(const QString& key);
  // The file the choices live in: the language menu keeps its choice there too.
  QString FileName() const;
};

}  // namespace munchy::game::keep
