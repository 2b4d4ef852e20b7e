#pragma once
// HighScoreBook, the high score table kept in a file (QtCore only). The game window owns one;
// main says where it lives.

#include <QString>
#include <string>

#include "game/keep/high_score_table.h"

namespace munchy::game::keep {

// Read on first use, written atomically after every recorded game; a broken file is reported
// once and kept (moved aside to PATH.bak) when the next score replaces it.
class HighScoreBook {
 public:
  explicit HighScoreBook(QString path);

  // The player's data folder (QStandardPaths::AppDataLocation) + "/highscores.txt".
  static QString DefaultPath();
  // The file of a level set's table: gulpoPath (the game's own set's file) for the key "", else
  // "highscores-KEY.txt" beside it, with every byte of the key other than a letter, digit,
  // "-", "_" or "." written as "%XX", so that a key names one file of its own in that folder.
  static QString PathForSet(const QString& gulpoPath, const std::string& key);
  const QString& Path() const { return path_; }

  // The table, read from the file on first use. A missing file is an empty table; a broken
  // or unreadable one also reads as empty, and its file is left untouched.
  const HighScoreTable& Table();

  // The message about a broken or unreadable file, once per run: later calls, and calls
  // after Record has told it, return "".
  std::string TakeTrouble();

  // Adds a finished game and writes the table. A broken file is moved aside to PATH.bak
  // first, so its bytes are kept, and a fresh table starts. row: the entry's place from 0,
  // or -1 when the score does not make the table. message: what the player must be told
  // (the broken file, not yet reported, and where it went; or why nothing could be saved),
  // "" when all went well. False when the table could not be written; the table in memory
  // keeps the entry all the same.
  bool Record(const ScoreEntry& entry, int& row, std::string& message);

 private:
  void Load();

  QString path_;
  HighScoreTable table_;
  bool loaded_ = false;
  bool broken_ = false;    // the file is there and is no table: keep it until the next score
  std::string reason_;     // why it is no table
  bool reported_ = false;  // the player was told
};

// The login name of the user running the game; "player" when none can be found.
std::string PlayerLoginName();
// The local date and time now, as a ScoreEntry keeps it.
std::string NowForScores();

}  // namespace munchy::game::keep
