#pragma once
// ReplayStore, the folder of recorded games ($XDG_DATA_HOME/Gulpo/replays/, QtCore only): the
// game window hands it every finished game; Game > Replays... and the High Scores box list and
// find them. Every copy of the game the user runs shares the folder.

#include <QString>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "platform/file_write_seam.h"

namespace munchy::game::replay {

// One replay as the list shows it: its file and what it says of its game, or why it cannot be
// read (the replay then holds nothing).
struct ReplaySummary {
  std::string name;  // the file's name in the folder
  std::string path;  // the folder's path and the name
  Replay replay;     // without its commands: the list needs none
  std::string error;
};

class ReplayStore {
 public:
  // The games kept besides those a high score table refers to.
  static constexpr std::size_t kKeptGames = 20;
  // The most replays one listing names, and the most of its own replays one write weighs (reads
  // the recorded time of), the newest by name in each case. The folder's other entries, however
  // many, are looked at by name only.
  static constexpr std::size_t kMaxListed = 200;
  static constexpr std::size_t kMaxWeighed = 200;
  // How long a write waits for another copy's lock, and how old a lock held by a copy that
  // still runs must be before it counts as left behind.
  static constexpr int kLockWaitMs = 5000;
  static constexpr int kStaleLockMs = 30000;

  // folder: where the replays lie, made when first written to. scoresFolder: where the high
  // score tables lie ("highscores*.txt"); every replay they refer to is kept. Empty: none is.
  // writes: the calls each replay is written through.
  ReplayStore(QString folder, QString scoresFolder,
              const platform::FileWriteCalls& writes = platform::kRealFileWriteCalls);

  // The player's data folder (keep::DataFolder, game/keep/game_folders.h) + "/replays".
  static QString DefaultFolder();
  const QString& Folder() const { return folder_; }

  // A name for a game that starts now: its UTC time to the millisecond first, so that names sort
  // as the games began, then this process's id, a count of the names it made (for two in one
  // millisecond) and a random number, so that two copies of the game never pick the same one:
  // "2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay".
  static std::string NewName();
  // Whether name is a replay's: letters, digits, ".", "-" and "_" ending in ".replay", not
  // hidden, at most HighScoreTable::kMaxReplayNameBytes. What the store lists, reads and offers to
  // watch, a replay a person copied in ("friend-01.replay") among them.
  static bool IsReplayName(const std::string& name);
  // Whether name is one NewName makes, or made before it counted its names
  // ("TIME-PID-RANDOM.replay"): the store's own replays, the only ones it writes and removes.
  static bool IsOwnName(const std::string& name);

  // Writes the replay under name (one of IsOwnName's) whole (a temporary file, flushed, renamed;
  // nothing left when a step fails), then removes its own replays past the newest kKeptGames,
  // but never one a table refers to, all under the folder's lock (QLockFile "replays.lock" in the
  // folder), the folder read again once the lock is held. Newest means: the game just written,
  // then those recorded (the replay's own "recorded" line) at or before now, latest first; a
  // replay that says it was recorded later than now (a clock set ahead, a file copied in from
  // another machine) or does not say when counts as older than every one of those, so that no
  // file can take the place of the games being played. Only regular files of IsOwnName's form are
  // weighed and removed, at most kMaxWeighed of them (the newest by name) at one write: the rest
  // wait, unread and never removed, for a later one. False, with the reason in error, when the
  // replay was not written.
  bool Write(const std::string& name, const Replay& replay, std::string& error) const;

  // Removes the temporary files a write cut short left behind (".NAME.tmp..."), under the lock,
  // so never one a running copy is writing. What could not be removed is said in problems.
  void TidyLeftovers(std::vector<std::string>& problems) const;

  // The names of the replays in the folder, at most kMaxListed: its own replays first, newest
  // first by name, then the others with a replay's name, last first by name; however many other
  // entries the folder holds. Every kind is named (a link, a pipe or a folder under a replay's
  // name shows as what it is when read); no link is followed and no replay is read.
  std::vector<std::string> ListNames() const;
  // One replay read for the list: a regular file, not through a link, of at most
  // kReplayMaxBytes, parsed; its commands dropped. Off the GUI thread.
  ReplaySummary Read(const std::string& name) const;
  // The replay's path when name is a replay's name lying in the folder as a regular file; ""
  // otherwise.
  std::string PathOf(const std::string& name) const;

  // The replays the high score tables in scoresFolder refer to, each table read within its
  // budget and not through a link.
  static std::set<std::string> NamedByTables(const QString& scoresFolder);

 private:
  QString folder_;
  QString scoresFolder_;
  platform::FileWriteCalls writes_;
};

}  // namespace munchy::game::replay
