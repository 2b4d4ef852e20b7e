#pragma once
// The game's command line: --help, --version, --level PICTURE (play that one level, its
// data file beside it), --zoom N and --full-screen (the window's size for this run). Read by main before any window opens; tests read it too.

#include <QStringList>
#include <string>

namespace munchy::game::ui {

struct GameCommandLine {
  enum Outcome {
    Play,     // open the window and play (levelPicture says which levels)
    Exit,     // print out and err, then exit with exitCode
    Unknown,  // options the application object takes for itself: read again after it has
  };
  Outcome outcome = Play;
  int exitCode = 0;
  std::string levelPicture;  // absolute path; empty for the levels beside the program
  int zoom = 0;              // --zoom, 1 to 4; 0 when not given (the remembered size)
  bool fullScreen = false;   // --full-screen
  std::string out;           // for standard output
  std::string err;           // for standard error (the parser's complaint when Unknown)
};

// Command-line misuse ends the program with this status: an unknown option, a stray
// argument, a --level whose picture or data file does not exist, or a --zoom that is not a
// whole number from 1 to 4.
inline constexpr int kMisuseExitCode = 2;

// Reads arguments (the program's name first). A --level picture and its data file must exist
// as files; whether they hold a level is found out when the game loads it.
GameCommandLine ReadGameCommandLine(const QStringList& arguments);

}  // namespace munchy::game::ui
