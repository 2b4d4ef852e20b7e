#pragma once
// HighScoreTable, the ten best games, best first, and its file form. Plain C++; kept in a file
// by HighScoreBook (high_score_book.h), shown by the game window's high score dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace munchy::game::keep {

struct ScoreEntry {
  std::int32_t score = 0;
  std::int32_t level = 0;
  std::string name;
  // Local date and time of the game's end, "yyyy-MM-ddTHH:mm:ss.zzz": sorts as it reads.
  std::string when;
  // The file name of the game's replay in the replays folder (replay::ReplayStore); "" for none.
  std::string replay;
  // The seed of a game of random mazes; none for a set's game.
  std::optional<std::uint32_t> seed;
  // The speed the game was played at, in percent (game/rules/game_speed.h).
  int gameSpeed = 100;

  bool operator==(const ScoreEntry&) const = default;
};

class HighScoreTable {
 public:
  static constexpr std::size_t kMaxEntries = 10;
  // A name (or date) longer than this is cut, at a character's start, when the entry is made.
  static constexpr std::size_t kMaxNameBytes = 64;
  // The levels a game can end on: a set holds at most 9999, as do the random mazes.
  static constexpr std::int32_t kMaxLevel = 9999;
  // The file form's budget for one line: far more than any entry this program writes.
  static constexpr std::size_t kMaxLineBytes = 512;

  const std::vector<ScoreEntry>& Entries() const { return entries_; }

  // Puts the entry below every entry with an equal or higher score, so that of two equal
  // scores the older stays above. Returns its row from 0, or -1 when it does not make the
  // table; the table keeps at most ten entries.
  int Add(ScoreEntry entry);

  // Takes in the entries of other that this table lacks (the same entry read back is not
  // taken twice), all in score order, the older above on equal scores, at most ten.
  void Merge(const HighScoreTable& other);

  // The row of the entry made last (the latest date), -1 for an empty table.
  int NewestRow() const;

  // A replay's name longer than this, or holding anything but letters, digits, ".", "-" and "_",
  // is no replay's name: Add leaves it out, Parse reads it as part of the date.
  static constexpr std::size_t kMaxReplayNameBytes = 96;

  // The file form: a first line naming the format, then one line per entry,
  // "score<TAB>level<TAB>when<TAB>name", with "<TAB>seed" after the name for a game of random
  // mazes (a name never holds a tab, so a line of a set's table reads as it always did). An entry
  // with a replay has it after the date in the same field, "when replay=NAME": copies of the game
  // from before replays read that field as the date, show its first ten characters (the day) and
  // write it back as it was, so they keep working on a new file, and a file without replays reads
  // exactly as it always did. A game played below the original speed has its speed in the same
  // field, between the date and the replay, "when speed=70 replay=NAME": older copies read it as
  // part of the date too, and an entry at the original speed is written as it always was.
  std::string Serialise() const;
  // Reads the file form. False, with a reason in plain words, for a file this program would not
  // have written (more lines than the table holds, counted before any is read; a line past
  // kMaxLineBytes; a control character in a field; entries out of order); out is left alone
  // then. An entry the game could never have written in a file of its own, edited by hand, is
  // read within the writer's limits: a name past kMaxNameBytes is cut as Add cuts it, and an
  // entry with a score below 0, a level outside 1 to kMaxLevel or a date field that does not
  // begin with a real "yyyy-MM-ddTHH:mm:ss.zzz" is left out; each says so in a line of said
  // (what the file holds quoted, its control characters escaped), when given.
  static bool Parse(std::string_view text, HighScoreTable& out, std::string& error,
                    std::vector<std::string>* said = nullptr);

 private:
  std::vector<ScoreEntry> entries_;
};

}  // namespace munchy::game::keep
