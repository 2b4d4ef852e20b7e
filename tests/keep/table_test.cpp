// The high score table: its order, its ties, its cap of ten and its file form.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "game/keep/high_score_table.h"

using namespace munchy::game::keep;

namespace {

ScoreEntry Entry(int score, const std::string& when, const std::string& name = "ann") {
  return ScoreEntry{score, 1, name, when, "", {}};
}

// Reduces a table to its scores in row order, so that one comparison shows the order, the length
// and which entry fell out.
std::vector<int> Scores(const HighScoreTable& t) {
  std::vector<int> out;
  for (const auto& e : t.Entries()) out.push_back(e.score);
  return out;
}

// Ten entries of 1000, 900, ..., 100, made on ten days (the 10th to the 19th: a file's dates are
// read as dates).
HighScoreTable FullTable() {
  HighScoreTable t;
  for (int i = 0; i < 10; ++i) t.Add(Entry(1000 - 100 * i, "2026-01-1" + std::to_string(i) + "T10:00:00.000"));
  return t;
}

struct AddCase {
  const char* name;
  int score;
  // Compared both with what Add returns and, for an entry that got in, with NewestRow.
  int row;                   // -1: not in the table
  std::vector<int> scores;   // the table after
};

TEST(HighScoreTable, AddPlacesByScoreOlderFirstOnTiesAndKeepsTen) {
  // A full table drops its last row when a better score arrives. Adding 900 finds an older 900 at
  // row 1, so the new one goes to row 2 and the 100 falls out. Adding 100 ties the older tenth
  // entry and would belong at row 10, past the last row 9, so Add returns -1 and the scores stay
  // as they were.
  const AddCase cases[] = {
      {"best of all", 2000, 0, {2000, 1000, 900, 800, 700, 600, 500, 400, 300, 200}},
      {"between", 850, 2, {1000, 900, 850, 800, 700, 600, 500, 400, 300, 200}},
      {"tie: below the older", 900, 2, {1000, 900, 900, 800, 700, 600, 500, 400, 300, 200}},
      {"just in", 150, 9, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 150}},
      {"ties the tenth: stays out", 100, -1, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
      {"below the tenth", 50, -1, {1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Add changes the table, so each case starts from a fresh full one.
    HighScoreTable t = FullTable();
    // February is later than all the dates in FullTable, which makes the added entry the younger
    // side of a tie.
    EXPECT_EQ(t.Add(Entry(c.score, "2026-02-01T10:00:00.000", "new")), c.row);
    EXPECT_EQ(Scores(t), c.scores);
    // The guard is needed before the cast: -1 as a size_t would be a huge index.
    if (c.row >= 0) {
      EXPECT_EQ(t.Entries()[static_cast<std::size_t>(c.row)].name, "new");
      EXPECT_EQ(t.NewestRow(), c.row);
    }
  }
}

TEST(HighScoreTable, ShortTableTakesEveryScore) {
  HighScoreTable t;
  EXPECT_EQ(t.NewestRow(), -1);
  // Zero counts as a score and gets a row while the table has room.
  EXPECT_EQ(t.Add(Entry(0, "2026-01-01T00:00:00.000")), 0);
  EXPECT_EQ(t.Add(Entry(75, "2026-01-02T00:00:00.000")), 0);
  // The 75 has pushed the first zero to row 1, and this zero is younger, so it goes below at row
  // 2.
  EXPECT_EQ(t.Add(Entry(0, "2026-01-03T00:00:00.000")), 2);
  EXPECT_EQ(Scores(t), (std::vector<int>{75, 0, 0}));
  EXPECT_EQ(t.NewestRow(), 2);
}

TEST(HighScoreTable, FileFormRoundTripsAndKeepsNamesToOneField) {
  HighScoreTable t = FullTable();
  // 950 lands at row 1, between 1000 and 900, and pushes the 100 out. Tabs separate the fields and
  // line feeds the entries, so this name would break the file form if it were written as given.
  t.Add(Entry(950, "2026-03-01T12:34:56.789", "o'neil\twith\ttabs\nand a line"));
  const std::string text = t.Serialise();
  HighScoreTable back;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse(text, back, error)) << error;
  // Equality with the source table, together with the cleaned name below, shows that the tabs and
  // the line break were already spaces in t before the text was read back.
  EXPECT_EQ(back.Entries(), t.Entries());
  EXPECT_EQ(back.Entries()[1].name, "o'neil with tabs and a line");
  // The added entry has the latest date in the table, and its row is still known as the newest
  // after reading.
  EXPECT_EQ(back.NewestRow(), 1);
}

TEST(HighScoreTable, SeedsRoundTripAndATableWithoutThemReadsAndWritesAsEver) {
  // A file of a set's table as the game has always written it: the same entries, no seeds, and
  // the same bytes back.
  const std::string old =
      "Gulpo high scores 1\n900\t4\t2026-02-01T10:00:00.000\tann\n300\t1\t2026-01-01T09:00:00.000\tbob smith\n";
  HighScoreTable table;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse(old, table, error)) << error;
  ASSERT_EQ(table.Entries().size(), 2u);
  EXPECT_EQ(table.Entries()[1].name, "bob smith");
  for (const ScoreEntry& e : table.Entries()) EXPECT_FALSE(e.seed.has_value());
  EXPECT_EQ(table.Serialise(), old);
  // The random mazes' entries keep their seeds, 0 and the largest among them.
  for (const std::uint32_t seed : {0u, 20270103u, 4294967295u}) {
    ScoreEntry e = Entry(static_cast<int>(seed % 1000), "2026-03-01T12:00:00.000", "cyd");
    e.seed = seed;
    table.Add(e);
  }
  HighScoreTable back;
  ASSERT_TRUE(HighScoreTable::Parse(table.Serialise(), back, error)) << error;
  EXPECT_EQ(back.Entries(), table.Entries());
  EXPECT_NE(table.Serialise().find("\tcyd\t4294967295\n"), std::string::npos);
}

TEST(HighScoreTable, MergeTakesTheUnionInOrderOnceEachAndKeepsTen) {
  struct Case {
    const char* name;
    std::vector<ScoreEntry> mine, theirs;
    std::vector<std::string> after;  // names, best first
  };
  const ScoreEntry a = Entry(900, "2026-01-01T10:00:00.000", "a");
  const ScoreEntry b = Entry(700, "2026-01-02T10:00:00.000", "b");
  const ScoreEntry c = Entry(800, "2026-01-03T10:00:00.000", "c");
  const ScoreEntry olderTie = Entry(700, "2026-01-01T09:00:00.000", "old");
  // Equal to a in score and date but not in name, so Merge has to treat it as a second entry, not
  // as a duplicate.
  const ScoreEntry sameMomentOtherName = Entry(900, "2026-01-01T10:00:00.000", "a2");
  std::vector<ScoreEntry> ten, tenMore;
  std::vector<std::string> best;
  // The two sets interleave: ten holds 100, 120, up to 280 and tenMore holds 110, 130, up to 290.
  // All twenty scores differ, so dates play no part in this case.
  for (int i = 0; i < 10; ++i) {
    ten.push_back(Entry(100 + 20 * i, "2026-02-01T10:00:0" + std::to_string(i) + ".000", "m" + std::to_string(i)));
    tenMore.push_back(Entry(110 + 20 * i, "2026-02-02T10:00:0" + std::to_string(i) + ".000", "t" + std::to_string(i)));
  }
  // From the top the merged scores run 290 (t9), 280 (m9), 270 (t8) and so on down to 200 (m5).
  // Five rounds of two names give the ten that survive.
  for (int i = 9; i >= 5; --i) {
    best.push_back("t" + std::to_string(i));
    best.push_back("m" + std::to_string(i));
  }
  const Case cases[] = {
      {"into an empty table", {}, {a, b}, {"a", "b"}},
      {"from an empty table", {a, b}, {}, {"a", "b"}},
      {"interleaved by score", {a, b}, {c}, {"a", "c", "b"}},
      {"the same entries read back", {a, b}, {a, b}, {"a", "b"}},
      {"partly the same", {a, b}, {b, c}, {"a", "c", "b"}},
      {"equal scores: the older above", {b}, {olderTie}, {"old", "b"}},
      {"same score and moment, other player: both", {a}, {sameMomentOtherName}, {"a", "a2"}},
      {"twenty entries: the best ten", ten, tenMore, best},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    HighScoreTable mine, theirs;
    // Going through Add puts each side in table order first, whatever order the case lists its
    // entries in.
    for (const ScoreEntry& e : k.mine) mine.Add(e);
    for (const ScoreEntry& e : k.theirs) theirs.Add(e);
    mine.Merge(theirs);
    std::vector<std::string> names;
    for (const ScoreEntry& e : mine.Entries()) names.push_back(e.name);
    EXPECT_EQ(names, k.after);
    // What merging makes reads back as a table of this game's own.
    HighScoreTable back;
    std::string error;
    // Parse refuses entries out of order and more than ten of them, so its success checks both
    // rules on the merged table.
    EXPECT_TRUE(HighScoreTable::Parse(mine.Serialise(), back, error)) << error;
    // back() needs at least one entry.
    if (!k.after.empty()) {
      // The last entry is there once: the first equal to it is itself.
      const std::vector<ScoreEntry>& entries = mine.Entries();
      EXPECT_EQ(std::find(entries.begin(), entries.end(), entries.back()) - entries.begin(),
                static_cast<std::ptrdiff_t>(k.after.size()) - 1);
    }
  }
}

TEST(HighScoreTable, ALongNameIsCutWholeCharactersAndStaysWithinTheLineBudget) {
  // The single-byte "a" puts the start of each two-byte é at an odd offset. Whole characters
  // therefore end at odd lengths, and a cut at the even limit would fall inside one. The full name
  // has 601 bytes, more than the 512 a line may hold.
  std::string name = "a";
  for (int i = 0; i < 300; ++i) name += "\xC3\xA9";  // é
  HighScoreTable t;
  t.Add(Entry(100, "2026-01-01T00:00:00.000", name));
  const std::string& kept = t.Entries()[0].name;
  EXPECT_LE(kept.size(), HighScoreTable::kMaxNameBytes);
  EXPECT_EQ(kept.size(), HighScoreTable::kMaxNameBytes - 1) << "an é is not split";
  // The name is shortened from its end, with nothing replaced or added.
  EXPECT_EQ(kept, name.substr(0, kept.size()));
  HighScoreTable back;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse(t.Serialise(), back, error)) << error;
  EXPECT_EQ(back.Entries(), t.Entries());
}

struct ParseCase {
  const char* name;
  std::string text;
  // Searched for inside the error, which may say more around it.
  const char* reason;  // nullptr: parses
  std::size_t entries;
};

TEST(HighScoreTable, ParseAcceptsOwnFilesOnly) {
  const std::string head = "Gulpo high scores 1\n";
  std::string eleven = head;
  for (int i = 0; i < 11; ++i) eleven += "100\t1\t2026-01-01T00:00:00.000\tann\n";
  const ParseCase cases[] = {
      {"empty table", head, nullptr, 0},
      {"windows line ends", "Gulpo high scores 1\r\n500\t2\t2026-01-01T00:00:00.000\tann\r\n", nullptr, 1},
      {"no final line end", head + "500\t2\t2026-01-01T00:00:00.000\tann", nullptr, 1},
      {"empty file", "", "not a high scores file", 0},
      {"other header", "Gulpo high scores 2\n", "not a high scores file", 0},
      {"binary", std::string("\x89PNG\r\n\x1a\n", 8), "not a high scores file", 0},
      {"three fields", head + "500\t2\t2026-01-01T00:00:00.000\n", "line 2 is not a score entry", 0},
      {"score not a number", head + "5x0\t2\t2026-01-01T00:00:00.000\tann\n", "line 2 is not a score entry", 0},
      {"empty level", head + "500\t\t2026-01-01T00:00:00.000\tann\n", "line 2 is not a score entry", 0},
      {"no date", head + "500\t2\t\tann\n", "line 2 is not a score entry", 0},
      {"score too large", head + "99999999999\t2\t2026-01-01T00:00:00.000\tann\n", "line 2 is not a score entry", 0},
      {"blank line", head + "500\t2\t2026-01-01T00:00:00.000\tann\n\n", "line 3 is not a score entry", 0},
      {"out of order",
       head + "100\t1\t2026-01-01T00:00:00.000\tann\n200\t1\t2026-01-01T00:00:00.000\tbob\n",
       "line 3 is out of order", 0},
      {"eleven entries", eleven, "more than 10 entries", 0},
      {"many line breaks, counted before reading", head + std::string(5000, '\n'), "more than 10 entries", 0},
      {"a line past the budget", head + "500\t2\t2026-01-01T00:00:00.000\t" + std::string(600, 'x') + "\n",
       "line 2 is longer than 512 bytes", 0},
      {"a carriage return inside a name", head + "500\t2\t2026-01-01T00:00:00.000\tan\rn\n",
       "line 2 holds a control character", 0},
      {"a terminal escape in a name", head + "500\t2\t2026-01-01T00:00:00.000\t\x1b]0;x\x07\n",
       "line 2 holds a control character", 0},
      {"a NUL in a date", head + std::string("500\t2\t2026\0-01\tann\n", 19), "line 2 holds a control character",
       0},
      {"UTF-8 name", head + "500\t2\t2026-01-01T00:00:00.000\t\xC3\xA9mile\n", nullptr, 1},
      {"a random mazes' seed", head + "500\t2\t2026-01-01T00:00:00.000\tann\t4294967295\n", nullptr, 1},
      {"a seed past 32 bits", head + "500\t2\t2026-01-01T00:00:00.000\tann\t4294967296\n",
       "line 2 is not a score entry", 0},
      {"an empty seed", head + "500\t2\t2026-01-01T00:00:00.000\tann\t\n", "line 2 is not a score entry", 0},
      {"a signed seed", head + "500\t2\t2026-01-01T00:00:00.000\tann\t+7\n", "line 2 is not a score entry", 0},
      {"a seed and more", head + "500\t2\t2026-01-01T00:00:00.000\tann\t7\t8\n", "line 2 is not a score entry",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HighScoreTable t;
    t.Add(Entry(1, "2026-01-01T00:00:00.000", "kept"));
    std::string error;
    const bool ok = HighScoreTable::Parse(c.text, t, error);
    if (!c.reason) {
      ASSERT_TRUE(ok) << error;
      EXPECT_EQ(t.Entries().size(), c.entries);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      // A table that cannot be read leaves the one in hand alone.
      ASSERT_EQ(t.Entries().size(), 1u);
      EXPECT_EQ(t.Entries()[0].name, "kept");
    }
  }
}

}  // namespace

namespace {

// An entry's replay rides in its date's field: the file of a game from before replays reads as
// it always did, and what a copy from before replays reads of a new file is its old form.
TEST(HighScoreTable, AnEntryKnowsItsReplayAndOldFilesReadAsBefore) {
  const std::string replay = "2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay";
  struct Case {
    const char* name;
    std::string line;  // the entry's line in the file
    std::string when, replay;
  };
  const Case cases[] = {
      {"written before replays", "500\t2\t2026-01-01T10:00:00.000\tann", "2026-01-01T10:00:00.000", ""},
      {"with its replay", "500\t2\t2026-01-01T10:00:00.000 replay=" + replay + "\tann", "2026-01-01T10:00:00.000",
       replay},
      {"a mark without a name is the date", "500\t2\t2026-01-01T10:00:00.000 replay=\tann",
       "2026-01-01T10:00:00.000 replay=", ""},
      {"a path is no replay's name", "500\t2\t2026-01-01T10:00:00.000 replay=../../x\tann",
       "2026-01-01T10:00:00.000 replay=../../x", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "Gulpo high scores 1\n" + c.line + "\n";
    HighScoreTable table;
    std::string error;
    ASSERT_TRUE(HighScoreTable::Parse(file, table, error)) << error;
    ASSERT_EQ(table.Entries().size(), 1u);
    EXPECT_EQ(table.Entries()[0].when, c.when);
    EXPECT_EQ(table.Entries()[0].replay, c.replay);
    EXPECT_EQ(table.Entries()[0].name, "ann");
    EXPECT_EQ(table.Serialise(), file) << "written back byte for byte";
  }
}

TEST(HighScoreTable, ANewEntryNamesItsReplayInAFormOlderCopiesRead) {
  HighScoreTable table;
  const std::string replay = "2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay";
  table.Add(ScoreEntry{900, 3, "bob", "2026-01-02T10:00:00.000", replay, {}});
  table.Add(ScoreEntry{800, 2, "cy", "2026-01-03T10:00:00.000", "not/a name", {}});
  const std::string text = table.Serialise();
  EXPECT_EQ(text, "Gulpo high scores 1\n900\t3\t2026-01-02T10:00:00.000 replay=" + replay +
                      "\tbob\n800\t2\t2026-01-03T10:00:00.000\tcy\n");
  // What a copy from before replays relies on: four fields a line, no control character, the
  // day in the first ten characters of the date's field, which it shows, and the newest entry
  // still the one whose field sorts last.
  std::size_t start = text.find('\n') + 1;
  while (start < text.size()) {
    const std::string line = text.substr(start, text.find('\n', start) - start);
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    EXPECT_EQ(line.substr(line.find('\t', line.find('\t') + 1) + 1, 10).size(), 10u);
    start += line.size() + 1;
  }
  HighScoreTable back;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse(text, back, error)) << error;
  EXPECT_EQ(back.Entries(), table.Entries());
  EXPECT_EQ(back.Entries()[1].replay, "") << "a name that is no replay's is left out";
}

// A game played below the original speed keeps its speed in the date's field, between the date
// and the replay's mark: a copy from before speeds reads the field as the date (its first ten
// characters the day) and still finds the replay at the field's end, and an entry at the
// original speed is written as every entry was before.
TEST(HighScoreTable, AGameBelowTheOriginalSpeedKeepsItsSpeedInAFormOlderCopiesRead) {
  const std::string replay = "2027-01-03T22-55-16.123Z-4242-000001-1a2b3c4d.replay";
  HighScoreTable table;
  ScoreEntry slow{900, 3, "bob", "2026-01-02T10:00:00.000", replay, {}};
  slow.gameSpeed = 70;
  ScoreEntry slower{800, 2, "cy", "2026-01-03T10:00:00.000", "", {}};
  slower.gameSpeed = 50;
  ScoreEntry maze{700, 1, "di", "2026-01-04T10:00:00.000", "", 77u};
  maze.gameSpeed = 85;
  ScoreEntry outOfRange{600, 1, "ed", "2026-01-05T10:00:00.000", "", {}};
  outOfRange.gameSpeed = 20;
  for (const ScoreEntry& e : {slow, slower, maze, outOfRange, ScoreEntry{500, 1, "fi", "2026-01-06T10:00:00.000", "", {}}})
    table.Add(e);
  const std::string text = table.Serialise();
  EXPECT_EQ(text, "Gulpo high scores 1\n"
                  "900\t3\t2026-01-02T10:00:00.000 speed=70 replay=" + replay + "\tbob\n"
                  "800\t2\t2026-01-03T10:00:00.000 speed=50\tcy\n"
                  "700\t1\t2026-01-04T10:00:00.000 speed=85\tdi\t77\n"
                  "600\t1\t2026-01-05T10:00:00.000\ted\n"
                  "500\t1\t2026-01-06T10:00:00.000\tfi\n");
  HighScoreTable back;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse(text, back, error)) << error;
  ASSERT_EQ(back.Entries().size(), 5u);
  const int speeds[] = {70, 50, 85, 100, 100};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(back.Entries()[i].gameSpeed, speeds[i]) << i;
  EXPECT_EQ(back.Entries()[0].when, "2026-01-02T10:00:00.000");
  EXPECT_EQ(back.Entries()[0].replay, replay);
  EXPECT_EQ(back.Entries()[4].name, "fi");
  EXPECT_EQ(back.Entries(), table.Entries());
  EXPECT_EQ(back.NewestRow(), 4);

  // What a hand-edited mark holds that is no speed stays part of the date, written back as read.
  for (const char* mark : {" speed=49", " speed=101", " speed=70%", " speed=", " speed= 70", " speed=-70"}) {
    SCOPED_TRACE(mark);
    const std::string file = std::string("Gulpo high scores 1\n500\t2\t2026-01-01T10:00:00.000") + mark + "\tann\n";
    HighScoreTable edited;
    ASSERT_TRUE(HighScoreTable::Parse(file, edited, error)) << error;
    ASSERT_EQ(edited.Entries().size(), 1u);
    EXPECT_EQ(edited.Entries()[0].gameSpeed, 100);
    EXPECT_EQ(edited.Entries()[0].when, std::string("2026-01-01T10:00:00.000") + mark);
    EXPECT_EQ(edited.Serialise(), file);
  }
}

}  // namespace

namespace {

// A table edited by hand, or by a stranger, past what the game ever writes: every entry the
// writer could have written is kept, a name past the writer's length is cut as the writer cuts
// it, and an entry it could never have written is left out; each said in a line of its own.
TEST(HighScoreTable, AHandEditedEntryIsReadWithinTheWritersLimits) {
  const std::string longName(200, 'W');
  std::string accents;
  for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";  // é, two bytes each
  struct Case {
    const char* name;
    std::string line;       // the entry's line, the file's line 2
    std::size_t nameBytes;  // 0: the entry is left out
    std::string said;       // the line said, "" for none
  };
  const Case cases[] = {
      {"a name of 200 characters", "500\t2\t2026-01-01T10:00:00.000\t" + longName, HighScoreTable::kMaxNameBytes,
       "line 2: the name \"" + std::string(40, 'W') + "...\" is longer than 64 bytes; it is cut to 64"},
      {"a name cut between the bytes of a character",
       "500\t2\t2026-01-01T10:00:00.000\ta" + std::string(40, 'x') + accents, 63, "line 2: the name \"a" + std::string(39, 'x') + "...\" is longer than 64 bytes; it is cut to 63"},
      {"level -5", "500\t-5\t2026-01-01T10:00:00.000\tann", 0,
       "line 2: the level -5 is not one from 1 to 9999; the entry is left out"},
      {"level 2147483647", "500\t2147483647\t2026-01-01T10:00:00.000\tann", 0,
       "line 2: the level 2147483647 is not one from 1 to 9999; the entry is left out"},
      {"level 0", "500\t0\t2026-01-01T10:00:00.000\tann", 0,
       "line 2: the level 0 is not one from 1 to 9999; the entry is left out"},
      {"level 9999, the random mazes' last", "500\t9999\t2026-01-01T10:00:00.000\tann\t7", 3, ""},
      {"a score below 0", "-1\t2\t2026-01-01T10:00:00.000\tann", 0,
       "line 2: the score -1 is below 0; the entry is left out"},
      {"not a date at all", "500\t2\tnot a date at all\tann", 0,
       "line 2: \"not a date at all\" is not a date; the entry is left out"},
      {"the 30th of February", "500\t2\t2026-02-30T10:00:00.000\tann", 0,
       "line 2: \"2026-02-30T10:00:00.000\" is not a date; the entry is left out"},
      {"the 29th of February of a leap year", "500\t2\t2024-02-29T23:59:59.999\tann", 3, ""},
      {"the 29th of February of 1900", "500\t2\t1900-02-29T10:00:00.000\tann", 0,
       "line 2: \"1900-02-29T10:00:00.000\" is not a date; the entry is left out"},
      {"hour 24", "500\t2\t2026-01-01T24:00:00.000\tann", 0,
       "line 2: \"2026-01-01T24:00:00.000\" is not a date; the entry is left out"},
      {"month 13", "500\t2\t2026-13-01T10:00:00.000\tann", 0,
       "line 2: \"2026-13-01T10:00:00.000\" is not a date; the entry is left out"},
      {"the day alone", "500\t2\t2026-01-01\tann", 0, "line 2: \"2026-01-01\" is not a date; the entry is left out"},
      {"a date of a right-to-left override, said escaped", "500\t2\t\xE2\x80\xAE" "2026-01-01T10:00:00.000\tann", 0,
       "line 2: \"\\u202E2026-01-01T10:00:00.000\" is not a date; the entry is left out"},
      {"what a copy from before replays wrote back", "500\t2\t2026-01-01T10:00:00.000 replay=../x\tann", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HighScoreTable table;
    std::string error;
    std::vector<std::string> said;
    ASSERT_TRUE(HighScoreTable::Parse("Gulpo high scores 1\n" + c.line + "\n", table, error, &said)) << error;
    if (c.nameBytes == 0) {
      EXPECT_TRUE(table.Entries().empty());
    } else {
      ASSERT_EQ(table.Entries().size(), 1u);
      EXPECT_EQ(table.Entries()[0].name.size(), c.nameBytes);
      // What is cut reads back as the writer would have written it.
      HighScoreTable back;
      std::vector<std::string> saidAgain;
      ASSERT_TRUE(HighScoreTable::Parse(table.Serialise(), back, error, &saidAgain)) << error;
      EXPECT_EQ(back.Entries(), table.Entries());
      EXPECT_TRUE(saidAgain.empty());
    }
    EXPECT_EQ(said, c.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
  }
}

// The newest mark goes to an entry with a date: one with none cannot take it by sorting last.
TEST(HighScoreTable, AnEntryWithoutADateIsNeverTheNewest) {
  HighScoreTable table;
  std::string error;
  ASSERT_TRUE(HighScoreTable::Parse("Gulpo high scores 1\n"
                                    "900\t3\tnot a date at all\tmallory\n"
                                    "800\t2\t2026-01-03T10:00:00.000\tann\n"
                                    "700\t1\t2026-01-02T10:00:00.000\tbob\n",
                                    table, error))
      << error;
  ASSERT_EQ(table.Entries().size(), 2u);
  EXPECT_EQ(table.Entries()[table.NewestRow()].name, "ann");
}

}  // namespace
