/*
 * Builds the game's paths under the user's generic config and data locations from QStandardPaths;
 * a call forms a string and creates no folder.
 */
#include "game/keep/game_folders.h"

#include <QStandardPaths>

namespace munchy::game::keep {

QString SettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Munchy/Gulpo.conf";
}

QString EarlierSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Gulpo/Gulpo.conf";
}

QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Gulpo"; }

}  // namespace munchy::game::keep
