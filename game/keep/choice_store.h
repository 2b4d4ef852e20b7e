#pragma once
// ChoiceStore, the player's remembered Sound FX and Music choices, volumes, game speed, keys and
// level set, kept between runs with QSettings (QtCore only). The game window reads the sound
// choices once the audio device is open and the volumes, the speed and the keys at once; main
// reads the level set.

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

// Options > Volume...: the effects' and the music's loudness, each 0 to 100 percent of the
// original (100).
struct Volumes {
  static constexpr int kFull = 100;
  int effects = kFull;
  int music = kFull;

  bool operator==(const Volumes&) const = default;
};

// The choices live in the game's settings file (SettingsFile, game_folders.h:
// ~/.config/Munchy/Gulpo.conf); the game window writes every change of the Options items.
class ChoiceStore {
 public:
  // Both on when nothing was stored.
  SoundChoices Load() const;
  void Save(const SoundChoices& choices);
  // The keys of Options > Controls, under Controls/Up ... Controls/Pause; the defaults when
  // nothing was stored. What a hand-edited file holds that cannot be kept is left out as
  // KeyBindings::FromTexts says, each with a line "FILE: Controls/ACTION: ...": into `said`
  // when given, else on the standard error stream after "Munchy: ".
  KeyBindings LoadKeys(std::vector<std::string>* said = nullptr) const;
  // Options > Volume..., under Options/EffectsVolume and Options/MusicVolume; 100 when nothing
  // was stored. A hand-edited value that is not a whole number from 0 to 100 (digits only) is
  // taken as 100 and said as LoadKeys says what it leaves out.
  Volumes LoadVolumes(std::vector<std::string>* said = nullptr) const;
  void SaveVolumes(const Volumes& volumes);
  // Options > Game Speed, in percent (game/rules/game_speed.h), under Options/GameSpeed; the
  // original speed when nothing was stored, and, said, for a value ParseGameSpeed refuses.
  int LoadGameSpeed(std::vector<std::string>* said = nullptr) const;
  void SaveGameSpeed(int percent);
  void SaveKeys(const KeyBindings& keys);
  // The level set chosen last: "" for the game's own, else the user set's folder name.
  // Key "Levels/Set".
  QString LevelSet() const;
  void SaveLevelSet(const QString& key);
  // The file the choices live in: the language menu keeps its choice there too.
  QString FileName() const;
};

}  // namespace munchy::game::keep
