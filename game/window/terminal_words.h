#pragma once
// SayOnTerminal: the words of a box of the game on the standard error stream too, for whoever
// started the game from a shell. The game window and its watch controller say them.

#include <string>

namespace munchy::game::ui {

// They name files, and may quote what they hold: written out on the terminal ("Munchy: " first),
// plain in the box.
void SayOnTerminal(const std::string& text);

}  // namespace munchy::game::ui
