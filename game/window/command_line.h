#pragma once
// The game's command line: --help (the options, then the keys), --version, --level PICTURE
// (play that one level, its data file beside it), --levels DIR (play that level set),
// --first-level N, --zoom N and --full-screen (the window's size for this run), --speed PERCENT
// (the game's speed for this run), --seed N (the random mazes' seed), --install-levels ARCHIVE [--replace] and
// --verify-replay FILE (no window;
// --levels or --level name where its levels lie when no set holds them), --replay FILE (watch
// it) and --timedemo FILE (play it as fast as drawing allows). Read by main before any window
// opens; tests read it too.

#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace munchy::game::ui {

struct GameCommandLine {
  enum Outcome {
    Play,          // open the window and play (levelPicture says which levels)
    Exit,          // print out and err, then exit with exitCode
    Unknown,       // options the application object takes for itself: read again after it has
    Install,       // install the level set in installArchive, then exit (no window)
    VerifyReplay,  // play the replay in replay headless, print how it ended, exit (no window)
  };
  Outcome outcome = Play;
  int exitCode = 0;
  std::string levelPicture;    // absolute path; empty for the levels beside the program
  std::string levelSet;        // the set's absolute folder path with a trailing "/"; empty: none given
  int firstLevel = 1;          // the level a game starts on
  std::string installArchive;  // with Install: the archive to install
  bool replaceSet = false;     // with Install: an installed set of the same name is replaced
  int zoom = 0;                // --zoom, 1 to 4; 0 when not given (the remembered size)
  bool fullScreen = false;     // --full-screen
  int gameSpeed = 0;           // --speed, 50 to 100 (game/rules/game_speed.h); 0 when not given (the remembered one)
  std::optional<std::uint32_t> mazeSeed;  // --seed: Game > Random Mazes plays it, not the day's
  std::string replay;                     // --replay or --timedemo: the replay file, absolute; with VerifyReplay: as
                                          // given; empty: none
  bool timedemo = false;                  // --timedemo: play it as fast as drawing allows, print the figures, exit
  std::string out;                        // for standard output
  std::string err;                        // for standard error (the parser's complaint when Unknown)
};

// Command-line misuse ends the program with this status: an unknown option, a stray
// argument, a --level whose picture or data file does not exist, a --levels folder that holds
// no level, a --first-level past the levels there are, a --zoom that is not a whole number
// from 1 to 4, a --speed that is not one from 50 to 100 written in digits only, a --seed that is not one from 0 to
// 4294967295, or a --replay or --timedemo file that does not exist.
inline constexpr int kMisuseExitCode = 2;

// Reads arguments (the program's name first). A --level picture and its data file must exist
// as files; whether they hold a level is found out when the game loads it. A --levels folder
// must hold level 1's two files; --first-level is checked against its levels, or against the one
// level of --level. Without either, main checks it with CheckFirstLevel once it knows the set.
GameCommandLine ReadGameCommandLine(const QStringList& arguments);

// Turns command into an Exit with the misuse status when its first level lies past levels, the
// number of levels of the set the game will play.
void CheckFirstLevel(GameCommandLine& command, int levels);

// --verify-replay: the replay of command played again by replay::VerifyReplayFile, with the set
// or the level command names, and the Exit main prints: 0 and "score S, level L, lives V" on
// standard output, or 1 and "Munchy: FILE cannot be played: reason" on standard error.
GameCommandLine VerifyReplayFromCommandLine(const GameCommandLine& command);

}  // namespace munchy::game::ui
