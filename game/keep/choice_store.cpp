/*
 * Reads and writes the player's choices in the game's settings file: sound switches, volumes, game
 * speed, keys and level set. Nothing is held between calls; each method opens the file afresh, and
 * each save ends with sync, so that the next load, through another QSettings, finds the new
 * values. Volumes, speed and keys are checked as they are read, since the file may be edited by
 * hand: a value that cannot be used is replaced or left out, and a line about it goes through Say.
 */
#include "game/keep/choice_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/keep/game_folders.h"
#include "game/rules/game_speed.h"
#include "level/printable.h"

namespace munchy::game::keep {

namespace {

// The game's settings file (game_folders.h).
QSettings Open() { return QSettings(SettingsFile(), QSettings::IniFormat); }

// The part before the slash is the section of the INI file, the rest the key in it. Changing one
// of these strings leaves the player's stored value behind unread.
constexpr const char* kSoundFxKey = "Options/SoundFX";
constexpr const char* kMusicKey = "Options/Music";
constexpr const char* kLevelSetKey = "Levels/Set";
constexpr const char* kEffectsVolumeKey = "Options/EffectsVolume";
constexpr const char* kMusicVolumeKey = "Options/MusicVolume";
constexpr const char* kGameSpeedKey = "Options/GameSpeed";

// A line of what a hand-edited file holds that is left out, into said or on standard error.
void Say(const QSettings& settings, const std::string& line, std::vector<std::string>* said) {
  // The file name is escaped here, but line is passed on as it comes, so text from the file has to
  // be escaped by whoever builds the line, as ReadWhole does.
  const std::string file = level::EscapeControls(settings.fileName().toStdString());
  if (said)
    said->push_back(file + ": " + line);
  else
    std::fprintf(stderr, "Munchy: %s: %s.\n", file.c_str(), line.c_str());
}

// The whole number under key as parse reads its text, or fallback: at once when nothing is
// stored, else with a line saying what the file holds ("... is not WHAT; USED is used").
int ReadWhole(const QSettings& settings, const char* key, std::optional<int> (*parse)(std::string_view), int fallback,
              const std::string& what, std::vector<std::string>* said) {
  if (!settings.contains(key)) return fallback;
  // Written by hand as "a, b", the value reads as a list.
  const QVariant value = settings.value(key);
  // A list is joined again so that the message can show it: an entry 1, 5 becomes "1, 5", which
  // ParseVolume refuses because of the comma and the space.
  const std::string text =
      (value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString()).toStdString();
  if (const std::optional<int> n = parse(text)) return *n;
  // With 250 stored as the effects volume the line reads: Options/EffectsVolume: "250" is not a
  // volume from 0 to 100; 100 is used.
  Say(settings,
      std::string(key) + ": \"" + level::EscapeControls(text) + "\" is not " + what + "; " + std::to_string(fallback) +
          " is used",
      said);
  return fallback;
}

// A volume: 1 to 3 ASCII digits, nothing else, of a value from 0 to 100.
std::optional<int> ParseVolume(std::string_view text) {
  // Signs, spaces and decimal points are refused, leading zeros are not: "007" gives 7, while "+5"
  // and "0100" give nothing.
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  // Cannot throw: the test above leaves one to three digits, so at most 999.
  const int value = std::stoi(std::string(text));
  if (value > Volumes::kFull) return std::nullopt;
  return value;
}

}  // namespace

SoundChoices ChoiceStore::Load() const {
  const QSettings settings = Open();
  SoundChoices c;
  // On when nothing is stored. These switches are not checked like the volumes: toBool takes the
  // texts "0", "false" and the empty one as off, without a message.
  c.soundFx = settings.value(kSoundFxKey, true).toBool();
  c.music = settings.value(kMusicKey, true).toBool();
  return c;
}

void ChoiceStore::Save(const SoundChoices& choices) {
  QSettings settings = Open();
  settings.setValue(kSoundFxKey, choices.soundFx);
  settings.setValue(kMusicKey, choices.music);
  settings.sync();
}

KeyBindings ChoiceStore::LoadKeys(std::vector<std::string>* said) const {
  const QSettings settings = Open();
  std::array<std::optional<QString>, kKeyActionCount> texts;
  for (int i = 0; i < kKeyActionCount; ++i) {
    const QString key = "Controls/" + ActionName(static_cast<KeyAction>(i));
    // An action with no entry stays nullopt, which FromTexts can tell from an entry stored with an
    // empty text.
    if (!settings.contains(key)) continue;
    // Written by hand without quotes, "L, Right" reads as a list.
    const QVariant value = settings.value(key);
    texts[i] = value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
  }
  std::vector<std::string> ignored;
  const KeyBindings keys = KeyBindings::FromTexts(texts, &ignored);
  for (const std::string& line : ignored) Say(settings, line, said);
  return keys;
}

void ChoiceStore::SaveKeys(const KeyBindings& keys) {
  QSettings settings = Open();
  for (int i = 0; i < kKeyActionCount; ++i) {
    const auto action = static_cast<KeyAction>(i);
    // The action's name is part of the stored key, and LoadKeys builds the same one; a renamed
    // action would lose its binding.
    settings.setValue("Controls/" + ActionName(action), keys.Text(action));
  }
  settings.sync();
}

Volumes ChoiceStore::LoadVolumes(std::vector<std::string>* said) const {
  const QSettings settings = Open();
  const std::string what = "a volume from 0 to " + std::to_string(Volumes::kFull);
  // Values in braces are worked out from left to right, so a message about the effects volume
  // comes before one about the music.
  return Volumes{ReadWhole(settings, kEffectsVolumeKey, ParseVolume, Volumes::kFull, what, said),
                 ReadWhole(settings, kMusicVolumeKey, ParseVolume, Volumes::kFull, what, said)};
}

void ChoiceStore::SaveVolumes(const Volumes& volumes) {
  QSettings settings = Open();
  // Clamped so that ParseVolume accepts what is written: 130 is stored as 100, -5 as 0.
  settings.setValue(kEffectsVolumeKey, std::clamp(volumes.effects, 0, Volumes::kFull));
  settings.setValue(kMusicVolumeKey, std::clamp(volumes.music, 0, Volumes::kFull));
  settings.sync();
}

int ChoiceStore::LoadGameSpeed(std::vector<std::string>* said) const {
  return ReadWhole(Open(), kGameSpeedKey, ParseGameSpeed, kFullGameSpeed,
                   "a game speed from " + std::to_string(kSlowestGameSpeed) + " to " + std::to_string(kFullGameSpeed),
                   said);
}

void ChoiceStore::SaveGameSpeed(int percent) {
  QSettings settings = Open();
  // Held to the range that LoadGameSpeed names in its message; a percent outside it is stored as
  // the nearer end.
  settings.setValue(kGameSpeedKey, std::clamp(percent, kSlowestGameSpeed, kFullGameSpeed));
  settings.sync();
}

// Empty when no set was ever saved.
QString ChoiceStore::LevelSet() const { return Open().value(kLevelSetKey, QString()).toString(); }

void ChoiceStore::SaveLevelSet(const QString& key) {
  QSettings settings = Open();
  settings.setValue(kLevelSetKey, key);
  settings.sync();
}

QString ChoiceStore::FileName() const { return Open().fileName(); }

}  // namespace munchy::game::keep
