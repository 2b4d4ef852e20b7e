#pragma once
// HighScoreBook, the high score table kept in a file (QtCore only). The game window owns one;
// main says where it lives.

#include <QString>
#include <set>
#include <string>
#include <vector>

#include "game/keep/high_score_table.h"

namespace munchy::game::keep {

// The file is shared by every copy of the game the user runs: each reading takes in what the
// others recorded, and each record locks the file (a QLockFile beside it, PATH.lock), reads it
// again, merges, and writes it atomically. A broken file is reported once and kept: moved
// aside, never over an older one, when the next score replaces it.
class HighScoreBook {
 public:
  explicit HighScoreBook(QString path);

  // How long a record waits for another copy's lock, and how old a lock held by a copy that
  // still runs must be before it counts as left behind. A lock of a copy no longer running
  // is taken at once.
  static constexpr int kLockWaitMs = 5000;
  static constexpr int kStaleLockMs = 10000;
  // The file's budget: ten lines of a few dozen bytes; anything larger is not ours.
  static constexpr qint64 kMaxFileBytes = 64 * 1024;

  // The player's data folder (DataFolder, game_folders.h) + "/highscores.txt".
  static QString DefaultPath();
  // The file of a level set's table: gulpoPath (the game's own set's file) for the key "", else
  // "highscores-KEY.txt" beside it, with every byte of the key other than a letter, digit,
  // "-", "_" or "." written as "%XX", so that a key names one file of its own in that folder.
  static QString PathForSet(const QString& gulpoPath, const std::string& key);
  const QString& Path() const { return path_; }
  // Where a broken file goes when the next score replaces it: PATH.bak, or PATH.bak-2,
  // PATH.bak-3 and on when that name is taken. Empty when every name up to the last is taken.
  QString NextBackupPath() const;

  // The table: the file read again on every call, with the entries of this run's earlier
  // readings and records that it lacks. A missing file is an empty one; a broken or
  // unreadable one (or anything but a plain file: a folder, a symbolic link, a pipe) adds
  // nothing, and its file is left untouched. An entry edited past the writer's limits is cut or
  // left out (HighScoreTable::Parse), said once a run on standard error
  // ("Munchy: PATH: line 3: ...; the entry is left out.").
  const HighScoreTable& Table();

  // The file read again (as Table), and the message about a broken or unreadable file, once
  // per broken file: later calls, and calls after Record has told it, return "".
  std::string TakeTrouble();

  // Adds a finished game to the table in the file, under its lock: read again, merged with
  // this run's table, written whole. A broken file is moved aside first (NextBackupPath), so
  // its bytes are kept, and a fresh table starts. row: the entry's place from 0, or -1 when
  // the score does not make the table. message: what the player must be told (the broken
  // file, not yet reported, and where it went; or why nothing could be saved), "" when all
  // went well. False when the table could not be written; the table in memory keeps the
  // entry all the same.
  bool Record(const ScoreEntry& entry, int& row, std::string& message);

 private:
  enum class FileState { Missing, Good, Broken };
  // Reads the file into disk; Broken with the reason in why. What was cut or left out of an
  // entry goes into said.
  FileState Read(HighScoreTable& disk, std::string& why, std::vector<std::string>& said) const;
  // Reads the file and takes in its entries; notes whether it is broken.
  FileState Refresh(HighScoreTable& disk);

  QString path_;
  HighScoreTable table_;
  bool loaded_ = false;
  bool broken_ = false;         // the file is there and is no table: keep it until the next score
  std::string error_;           // why it is no table
  bool reported_ = false;       // the player was told of the broken file there now
  std::set<std::string> said_;  // the lines about entries past the limits said on standard error
};

// The login name of the user running the game; "player" when none can be found.
std::string PlayerLoginName();
// The local date and time now, as a ScoreEntry keeps it.
std::string NowForScores();

}  // namespace munchy::game::keep
