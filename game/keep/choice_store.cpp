/*
 * Loads and saves the player's choices, opening a new QSettings object in each method so that no
 * settings state is held between calls. Each load supplies a default for what is missing, and each
 * save ends with a sync, so the change is sent to the file before the method returns.
 */
#include "game/keep/choice_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cstdio>

#include "level/printable.h"

namespace munchy::game::keep {

namespace {

// Organisation and application "Gulpo": the file is <config folder>/Gulpo/Gulpo.conf.
QSettings Open() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Gulpo", "Gulpo"); }

// These names are what saved files hold: with one renamed, the choice stored under the old name
// would read as missing.
constexpr const char* kSoundFxKey = "Options/SoundFX";
constexpr const char* kMusicKey = "Options/Music";
constexpr const char* kLevelSetKey = "Levels/Set";

}  // namespace

SoundChoices ChoiceStore::Load() const {
  const QSettings settings = Open();
  SoundChoices c;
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
  // An empty optional means the key is not in the file, which differs from a key stored with empty
  // text.
  std::array<std::optional<QString>, kKeyActionCount> texts;
  for (int i = 0; i < kKeyActionCount; ++i) {
    const QString key = "Controls/" + ActionName(static_cast<KeyAction>(i));
    if (!settings.contains(key)) continue;
    // Written by hand without quotes, "L, Right" reads as a list.
    const QVariant value = settings.value(key);
    // The list "L", "Right" is joined back into "L, Right", the same text a quoted value gives.
    texts[i] = value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
  }
  std::vector<std::string> ignored;
  const KeyBindings keys = KeyBindings::FromTexts(texts, &ignored);
  // Control characters in the path are escaped, as it goes into lines shown to the user or printed
  // on the terminal.
  const std::string file = level::EscapeControls(settings.fileName().toStdString());
  for (const std::string& line : ignored) {
    if (said)
      said->push_back(file + ": " + line);
    else
      std::fprintf(stderr, "Gulpo: %s: %s.\n", file.c_str(), line.c_str());
  }
  return keys;
}

void ChoiceStore::SaveKeys(const KeyBindings& keys) {
  QSettings settings = Open();
  for (int i = 0; i < kKeyActionCount; ++i) {
    const auto action = static_cast<KeyAction>(i);
    settings.setValue("Controls/" + ActionName(action), keys.Text(action));
  }
  settings.sync();
}

// Nothing stored gives an empty string, which stands for the game's own set.
QString ChoiceStore::LevelSet() const { return Open().value(kLevelSetKey, QString()).toString(); }

void ChoiceStore::SaveLevelSet(const QString& key) {
  QSettings settings = Open();
  settings.setValue(kLevelSetKey, key);
  settings.sync();
}

QString ChoiceStore::FileName() const { return Open().fileName(); }

}  // namespace munchy::game::keep
