#include "game/keep/window_choice_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cstdio>

#include "game/keep/game_folders.h"
#include "level/printable.h"

namespace munchy::game::keep {

namespace {

// The game's settings file, which holds the sound choices too.
QSettings Open() { return QSettings(SettingsFile(), QSettings::IniFormat); }

constexpr const char* kZoomKey = "Window/Zoom";
constexpr const char* kFullScreenKey = "Window/FullScreen";
constexpr const char* kHighContrastKey = "Window/HighContrast";

// A choice kept as "true" or "false" (1 and 0 read too, in any case); false when nothing was
// stored. Anything else reads false too, with a line "FILE: KEY: ..., OTHERWISE" into said
// when given, else on the standard error stream after "Munchy: ".
bool ReadFlag(const QSettings& settings, const char* key, const char* otherwise, std::vector<std::string>* said) {
  if (!settings.contains(key)) return false;
  // Written by hand as "a, b", the value reads as a list.
  const QVariant value = settings.value(key);
  const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
  const QString word = text.trimmed().toLower();
  if (word == "true" || word == "1") return true;
  if (word != "false" && word != "0") {
    const std::string line = level::EscapeControls(settings.fileName().toStdString()) + ": " + key + ": \"" +
                             level::EscapeControls(text.toStdString()) + "\" is neither true nor false; " + otherwise;
    if (said)
      said->push_back(line);
    else
      std::fprintf(stderr, "Munchy: %s.\n", line.c_str());
  }
  return false;
}

}  // namespace

WindowChoices WindowChoiceStore::Load(std::vector<std::string>* said) const {
  const QSettings settings = Open();
  WindowChoices c;
  c.zoom = settings.value(kZoomKey, 1).toInt();
  c.fullScreen = ReadFlag(settings, kFullScreenKey, "the game opens in a window", said);
  return c;
}

bool WindowChoiceStore::HighContrast(std::vector<std::string>* said) const {
  return ReadFlag(Open(), kHighContrastKey, "the game shows its usual colours", said);
}

void WindowChoiceStore::SaveHighContrast(bool on) {
  QSettings settings = Open();
  settings.setValue(kHighContrastKey, on);
  settings.sync();
}

void WindowChoiceStore::Save(const WindowChoices& choices) {
  QSettings settings = Open();
  settings.setValue(kZoomKey, choices.zoom);
  settings.setValue(kFullScreenKey, choices.fullScreen);
  // Writes the changes out now instead of leaving it to QSettings' own timing.
  settings.sync();
}

}  // namespace munchy::game::keep
