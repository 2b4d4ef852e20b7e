#pragma once
// Where the game keeps what outlives a run (QtCore only): its settings file, the one an earlier
// version kept, and its data folder. The stores of game/keep and game/replay and the game's
// entry build their paths from these alone; the editor keeps its own settings beside the game's.

#include <QString>

namespace munchy::game::keep {

// The options, keys, window size, language and level set: $XDG_CONFIG_HOME/Munchy/Gulpo.conf
// (by default ~/.config/Munchy/Gulpo.conf), in the folder of the editor's MunED.conf. An INI
// file as QSettings writes it.
QString SettingsFile();

// Where versions before kept the same file: $XDG_CONFIG_HOME/Gulpo/Gulpo.conf. Read only by
// TakeEarlierSettings (earlier_settings.h), never written.
QString EarlierSettingsFile();

// The high score tables, the replays and the user's level sets: $XDG_DATA_HOME/Gulpo (by
// default ~/.local/share/Gulpo), no trailing "/". Named here rather than by the application's
// names, so that it stays where every version kept it whatever names the application takes
// (an organisation name would move QStandardPaths::AppDataLocation to .../Munchy/Gulpo). The
// level sets' folder in it is level::UserSetsDir's, named there from the same variables.
QString DataFolder();

}  // namespace munchy::game::keep
