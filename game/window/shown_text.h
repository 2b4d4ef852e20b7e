#pragma once
// ShownText: text read from a stranger's file (a replay, the shared score table, a set's
// description) as the game's lists and boxes show it. The Replays list and the High Scores box
// use it.

#include <QString>
#include <string>

namespace munchy::game::ui {

// text with its control characters written out as level::EscapeControls writes them for a
// terminal ("\x1B", "\u202E"), so that a row stays one line and reads in the order it was
// written: a right-to-left override in a player's name cannot put the name after its score.
// For a widget that shows plain text.
QString ShownText(const std::string& text);

}  // namespace munchy::game::ui
