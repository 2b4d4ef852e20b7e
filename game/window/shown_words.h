#pragma once
// The game's words for what its libraries below the window say in English: the rules' boxes
// (a level that cannot be loaded, the sound switched off), the high score book's and the
// replays' reasons, the level sets' trouble and the level set installer's reasons, each put
// through the translation of the game's windows. In English they are the libraries' own words,
// byte for byte. Used by the game window, its dialogs and Munchy's command line.

#include <QString>
#include <string>

namespace munchy::game::ui {

// text in the windows' language. A text made of one of the libraries' fixed sentences is
// translated whole, the names and numbers in it kept as they are and a reason inside it
// translated in turn the same way; what no sentence matches (a file name, what the system
// says) is shown as it is.
QString ShownWords(const QString& text);
QString ShownWords(const std::string& text);

}  // namespace munchy::game::ui
