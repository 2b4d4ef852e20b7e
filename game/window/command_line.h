#pragma once
// The game's command line: --help, --version, --level PICTURE (play that one level, its data
// file beside it) and --install-levels ARCHIVE [--replace] (no window). Read by main before any
// window opens; tests read it too.

#include <QStringList>
#include <string>

namespace munchy::game::ui {

struct GameCommandLine {
  enum Outcome {
    Play,     // open the window and play (levelPicture says which levels)
    Exit,     // print out and err, then exit with exitCode
    Unknown,  // options the application object takes for itself: read again after it has
    Install,  // install the level set in installArchive, then exit (no window)
  };
  Outcome outcome = Play;
  int exitCode = 0;
  std::string levelPicture;  // absolute path; empty for the levels beside the program
  std::string installArchive;  // with Install: the archive to install
  bool replaceSet = false;     // with Install: an installed set of the same name is replaced
  std::string out;           // for standard output
  std::string err;           // for standard error (the parser's complaint when Unknown)
};

// Command-line misuse ends the program with this status: an unknown option, a stray
// argument, or a --level whose picture or data file does not exist.
inline constexpr int kMisuseExitCode = 2;

// Reads arguments (the program's name first). A --level picture and its data file must exist
// as files; whether they hold a level is found out when the game loads it.
GameCommandLine ReadGameCommandLine(const QStringList& arguments);

}  // namespace munchy::game::ui
