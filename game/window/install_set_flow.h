#pragma once
// Game > Level Set... > Install...: the player picks an archive, is asked before a set of the
// same name is replaced, and is told where the set went or why it was not installed. main gives
// it to the game window; tests drive InstallArchiveAsking with a chosen archive.

#include <string>

class QWidget;

namespace munchy::game::ui {

// Installs archivePath into setsDir, asking over parent before replacing a set of the same
// name, and says the outcome in a box. True when a set was installed.
bool InstallArchiveAsking(QWidget& parent, const std::string& archivePath, const std::string& setsDir);

// Asks for an archive with a file dialog, then InstallArchiveAsking. Nothing happens when the
// player cancels.
void InstallSetWithDialogs(QWidget& parent, const std::string& setsDir);

}  // namespace munchy::game::ui
