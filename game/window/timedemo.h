#pragma once
// RunTimedemo, Munchy --timedemo: a replay played as fast as the game window can draw it, every
// tick's changed rectangles scaled at the window's factor and the view painted at once, and the
// figures it took. Called by main once the window has painted.

#include <string>

namespace munchy::game::ui {

class GameWindow;

// Plays the replay at path in window, then says in out how many ticks a second it played and the
// mean and worst frame time (a tick and its paint). The exit status: 0, or 1 with the reason in
// err when the replay cannot be played or goes another way.
int RunTimedemo(GameWindow& window, const std::string& path, std::string& out, std::string& err);

}  // namespace munchy::game::ui
