#include "game/keep/choice_store.h"

#include <QSettings>

namespace munchy::game::keep {

namespace {

// Organisation and application "Gulpo": the file is <config folder>/Gulpo/Gulpo.conf.
QSettings Open() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Gulpo", "Gulpo"); }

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

QString ChoiceStore::LevelSet() const { return Open().value(kLevelSetKey, QString()).toString(); }

void ChoiceStore::SaveLevelSet(const QString& key) {
  QSettings settings = Open();
  settings.setValue(kLevelSetKey, key);
  settings.sync();
}

QString ChoiceStore::FileName() const { return Open().fileName(); }

}  // namespace munchy::game::keep
