#include "game/keep/window_choice_store.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cstdio>

#include "level/printable.h"

namespace munchy::game::keep {

namespace {

// The file of the sound choices: <config folder>/Gulpo/Gulpo.conf.
QSettings Open() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Gulpo", "Gulpo"); }

constexpr const char* kZoomKey = "Window/Zoom";
constexpr const char* kFullScreenKey = "Window/FullScreen";

}  // namespace

WindowChoices WindowChoiceStore::Load(std::vector<std::string>* said) const {
  const QSettings settings = Open();
  WindowChoices c;
  c.zoom = settings.value(kZoomKey, 1).toInt();
  if (!settings.contains(kFullScreenKey)) return c;
  // Written by hand as "a, b", the value reads as a list.
  const QVariant value = settings.value(kFullScreenKey);
  const QString text =
      value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
  const QString word = text.trimmed().toLower();
  if (word == "true" || word == "1") {
    c.fullScreen = true;
  } else if (word != "false" && word != "0") {
    const std::string line = level::EscapeControls(settings.fileName().toStdString()) + ": " + kFullScreenKey +
                             ": \"" + level::EscapeControls(text.toStdString()) +
                             "\" is neither true nor false; the game opens in a window";
    if (said)
      said->push_back(line);
    else
      std::fprintf(stderr, "Gulpo: %s.\n", line.c_str());
  }
  return c;
}

void WindowChoiceStore::Save(const WindowChoices& choices) {
  QSettings settings = Open();
  settings.setValue(kZoomKey, choices.zoom);
  settings.setValue(kFullScreenKey, choices.fullScreen);
  settings.sync();
}

}  // namespace munchy::game::keep
