// The status bar: padded pill counts and the order and content of the label updates.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/status_bar.h"
#include "game/rules/transitions.h"
#include "game_fixture.h"
#include "recording_host.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// One number and the exact text it must give. A row has no name, so the loop prints the number
// itself when a check fails.
struct PadCase {
  std::int32_t number;
  const char* text;
};

TEST(PadNumber, PadsToThreeDigitsAndKeepsLongerNumbersWhole) {
  // The rows stand on both sides of the width limit: 999 fills the three digits and 1000 must not
  // be cut down to them. The smallest value has no positive counterpart in 32 bits, so its row
  // catches padding that simply negates the number.
  const PadCase cases[] = {
      {0, "000"},
      {7, "007"},
      {42, "042"},
      {152, "152"},
      {999, "999"},
      {1000, "1000"},
      {1234, "1234"},
      {std::numeric_limits<std::int32_t>::max(), "2147483647"},
      // A negative count keeps its sign in front of the padded digits.
      {-7, "-007"},
      {-42, "-042"},
      {-1234, "-1234"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(PadNumber(c.number), c.text) << c.number;
}

struct StatusCase {
  const char* name;
  std::int32_t lives, score, eaten, total, level;
  bool powerVisible;
  // Goes into PowerSecondsPassed. The countdown shows ten less this value: 0 gives "10", 10 gives
  // "0" and 11 gives "-1", so it is not held at zero.
  std::int32_t tag;
  std::vector<std::string> lines;  // the labels written, in order
};

TEST(UpdateStatus, WritesLivesScorePillsLevelThenCountdownWhileVisible) {
  const StatusCase cases[] = {
      {"start of a level", 3, 0, 0, 152, 1, false, 0,
       {LabelLine(LivesLabel, "3"), LabelLine(ScoreLabel, "0"), LabelLine(PillsLabel, "000/152"),
        LabelLine(LevelLabel, "1")}},
      {"seven pills eaten", 2, 700, 7, 152, 3, false, 4,
       {LabelLine(LivesLabel, "2"), LabelLine(ScoreLabel, "700"), LabelLine(PillsLabel, "007/152"),
        LabelLine(LevelLabel, "3")}},
      {"a thousand pills", 1, 123456, 1000, 1234, 12, false, 0,
       {LabelLine(LivesLabel, "1"), LabelLine(ScoreLabel, "123456"), LabelLine(PillsLabel, "1000/1234"),
        LabelLine(LevelLabel, "12")}},
      {"power mode begins", 3, 500, 5, 30, 1, true, 0,
       {LabelLine(LivesLabel, "3"), LabelLine(ScoreLabel, "500"), LabelLine(PillsLabel, "005/030"),
        LabelLine(LevelLabel, "1"), LabelLine(PowerLabel, "10")}},
      {"last second of power mode", 3, 500, 5, 30, 1, true, 10,
       {LabelLine(LivesLabel, "3"), LabelLine(ScoreLabel, "500"), LabelLine(PillsLabel, "005/030"),
        LabelLine(LevelLabel, "1"), LabelLine(PowerLabel, "0")}},
      {"eleventh power second", 0, 75, 5, 30, 2, true, 11,
       {LabelLine(LivesLabel, "0"), LabelLine(ScoreLabel, "75"), LabelLine(PillsLabel, "005/030"),
        LabelLine(LevelLabel, "2"), LabelLine(PowerLabel, "-1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host and session for each row, so that no label text or log line is carried over from
    // the row before.
    RecordingHost host;
    Session session(host);
    Game& game = session.game;
    game.Lives = c.lives;
    game.Score = c.score;
    game.PillsEaten = c.eaten;
    game.PillsTotal = c.total;
    game.Level = c.level;
    game.PowerSecondsPassed = c.tag;
    host.PowerVisible = c.powerVisible;
    UpdateStatus(session);
    // The whole list is compared, so a missing, extra or reordered label write fails.
    EXPECT_EQ(host.Lines("Label"), c.lines);
    // The row with seven pills eaten has 4 seconds passed and the countdown hidden; had the label
    // been written, it would read "6" here.
    if (!c.powerVisible) {
      EXPECT_EQ(host.Labels[PowerLabel], "0") << "a hidden countdown keeps its text";
    }
  }
}

}  // namespace
