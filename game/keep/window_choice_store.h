#pragma once
// WindowChoiceStore, the game window's remembered size, full screen and High Contrast, kept with
// the other options in the game's QSettings file (QtCore only). The window's zoom reads and writes
// the first two, the window the third.

#include <QString>
#include <string>
#include <vector>

namespace munchy::game::keep {

struct WindowChoices {
  int zoom = 1;  // the factor of the window, 1x to 4x, as stored (not checked here)
  bool fullScreen = false;

  bool operator==(const WindowChoices&) const = default;
};

// Keys Window/Zoom, Window/FullScreen and Window/HighContrast of the game's settings file
// (SettingsFile, game_folders.h: ~/.config/Munchy/Gulpo.conf), beside the sound choices.
class WindowChoiceStore {
 public:
  // 1x and windowed when nothing was stored; a stored size that is not a number reads as 0.
  // Full screen is kept as "true" or "false" (1 and 0 read too, in any case); anything else, as
  // a hand-edited file may hold, opens a window, with a line "FILE: Window/FullScreen: ..."
  // into `said` when given, else on the standard error stream after "Munchy: ".
  WindowChoices Load(std::vector<std::string>* said = nullptr) const;
  void Save(const WindowChoices& choices);
  // Options > High Contrast, key Window/HighContrast: off when nothing was stored, kept and read
  // as full screen is (anything but true or false reads off, said as Load says it).
  bool HighContrast(std::vector<std::string>* said = nullptr) const;
  void SaveHighContrast(bool on);
};

}  // namespace munchy::game::keep
