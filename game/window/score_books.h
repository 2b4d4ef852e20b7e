#pragma once
// ScoreBooks, the game window's high score tables: the game's own set's (the store main hands
// it), each other set's by its key, the random mazes' by theirs, and the one level of --level's
// by the hash of its files; which of them a game's score goes to. The game window owns one.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/keep/high_score_book.h"

namespace munchy::game {
struct AssetFolders;
}

namespace munchy::game::ui {

class ScoreBooks {
 public:
  // A game of --level PICTURE keeps its scores in a table of that level's own, named by this and
  // the hash of its picture and data file: the same files, the same table, and every replay it
  // names plays on them. The table of the game's own levels holds only games of those levels.
  static constexpr const char* kOneLevelKeyPrefix = ".level-";

  // own: the table of the game's own set, beside which the others are kept; null: no table at all.
  explicit ScoreBooks(keep::HighScoreBook* own) : own_(own) {}

  // The table of the set with this key ("" the game's own); null without a store or a key.
  keep::HighScoreBook* For(const std::optional<std::string>& key);
  // The key of the one level of --level that folders play: kOneLevelKeyPrefix and the hash of
  // its picture and data file, none when they cannot be read.
  static std::optional<std::string> OneLevelKey(const AssetFolders& folders);

  // The table of the game that starts now: the set's by key, or the one level's while folders
  // play one (a level of --level is no game of the set).
  void PlayOn(const AssetFolders& folders, const std::string& setKey);
  // The table of the game that starts now is the one of key.
  void PlayOn(std::optional<std::string> key) { played_ = std::move(key); }
  // The key of the table of the game running or last played; none for a game of one level whose
  // files could not be read.
  const std::optional<std::string>& Played() const { return played_; }
  // entry into the table of the game played; what went wrong keeping it, "" when nothing (or when
  // there is no table for it).
  std::string Record(const keep::ScoreEntry& entry);

 private:
  keep::HighScoreBook* own_;
  std::optional<std::string> played_ = std::string();
  std::map<std::string, std::unique_ptr<keep::HighScoreBook>> others_;
};

}  // namespace munchy::game::ui
