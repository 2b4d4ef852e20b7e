// GameWindow's watching of a replay.

#include "game/window/game_window.h"

namespace munchy::game::ui {

void GameWindow::WatchReplay(const std::string& path) { ShowError("Replays cannot be watched yet: " + path); }

}  // namespace munchy::game::ui
