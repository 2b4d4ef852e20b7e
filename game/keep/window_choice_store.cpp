#include "game/keep/window_choice_store.h"

#include <QSettings>

namespace munchy::game::keep {

namespace {

// The file of the sound choices: <config folder>/Gulpo/Gulpo.conf.
QSettings Open() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Gulpo", "Gulpo"); }

constexpr const char* kZoomKey = "Window/Zoom";
constexpr const char* kFullScreenKey = "Window/FullScreen";

}  // namespace

WindowChoices WindowChoiceStore::Load() const {
  const QSettings settings = Open();
  WindowChoices c;
  c.zoom = settings.value(kZoomKey, 1).toInt();
  c.fullScreen = settings.value(kFullScreenKey, false).toBool();
  return c;
}

void WindowChoiceStore::Save(const WindowChoices& choices) {
  QSettings settings = Open();
  settings.setValue(kZoomKey, choices.zoom);
  settings.setValue(kFullScreenKey, choices.fullScreen);
  settings.sync();
}

QString WindowChoiceStore::FileName() const { return Open().fileName(); }

}  // namespace munchy::game::keep
