// A game is a function of its seed, its levels and its commands: a soaked game whose commands
// were recorded plays again the same in a fresh session, tick by tick and to its last value,
// and ends elsewhere when one command is left out.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "soak_game.h"
#include "soak_levels.h"
#include "soak_player.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace fs = std::filesystem;

namespace {

constexpr long kTicks = 15000;
constexpr long kCheckEvery = 500;

// What a game left behind: its value, its generator, its frame and what its window was shown.
struct Outcome {
  Game game;
  std::mt19937 random;
  std::vector<Pixel> frame;
  std::array<long, 4> dialogs{};
  long errors = 0;

  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Session& session, const SoakHost& host) {
  Outcome o{session.game, session.random, session.pictures.FrameImage.Pixels(), {}, host.Errors};
  for (std::size_t i = 0; i < o.dialogs.size(); ++i) o.dialogs[i] = host.Dialogs[i];
  return o;
}

// The counters in which two games differ, for a failure's message.
std::string Differences(const Game& a, const Game& b) {
  std::string out;
  auto note = [&](const char* name, long x, long y) {
    if (x != y) out += std::string(" ") + name + " " + std::to_string(x) + "/" + std::to_string(y);
  };
  note("state", a.State, b.State);
  note("level", a.Level, b.Level);
  note("lives", a.Lives, b.Lives);
  note("score", a.Score, b.Score);
  note("eaten", a.PillsEaten, b.PillsEaten);
  note("power", a.PowerSecondsPassed, b.PowerSecondsPassed);
  note("heroX", a.PlayerX, b.PlayerX);
  note("heroY", a.PlayerY, b.PlayerY);
  note("ghost1X", a.Ghosts[1].X, b.Ghosts[1].X);
  return out.empty() ? " (elsewhere in the value)" : out;
}

// A soaked game and its recording.
struct Recorded {
  std::vector<RecordedCommand> commands;
  // How many commands had been applied after each checked tick, and the game then.
  std::vector<std::size_t> checkedAfter;
  std::vector<Game> checked;
  Outcome outcome;
};

class Replay : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "munchy-replay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    const std::string seedText = GetParam();
    kind_ = seedText.substr(0, seedText.find(':'));
    seed_ = static_cast<std::uint32_t>(std::stoul(seedText.substr(seedText.find(':') + 1)));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Plays the seed as the soak does, with every command recorded.
  Recorded Play() {
    std::mt19937 gen(seed_);
    const bool consistent = WriteSoakLevels(folder_, kind_, gen, SHIPPED_LEVELS);
    SoakHost host;
    Session session(host);
    PrepareSoakSession(session, host, folder_.string(), seed_);
    Recorded r;
    session.recording = &r.commands;
    SoakPlayer player(session, host, gen, seed_, consistent);
    for (long t = 1; t <= kTicks; ++t) {
      const std::string broken = player.Tick();
      EXPECT_EQ(broken, "") << "tick " << t;
      if (!broken.empty()) break;
      if (t % kCheckEvery == 0) {
        r.checkedAfter.push_back(r.commands.size());
        r.checked.push_back(session.game);
      }
    }
    r.outcome = OutcomeOf(session, host);
    return r;
  }

  // Applies commands to a fresh session with the same seed on the same levels. With checks,
  // the game must be the recorded one after each checked tick.
  Outcome Replayed(const std::vector<RecordedCommand>& commands, const Recorded* checks = nullptr) {
    SoakHost host;
    Session session(host);
    PrepareSoakSession(session, host, folder_.string(), seed_);
    std::size_t next = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      Apply(session, commands[i].command);
      if (checks && next < checks->checkedAfter.size() && i + 1 == checks->checkedAfter[next]) {
        const Game& want = checks->checked[next];
        if (!(session.game == want)) {
          ADD_FAILURE() << "after tick " << (next + 1) * kCheckEvery << ":" << Differences(session.game, want);
        }
        ++next;
      }
    }
    if (checks) {
      EXPECT_EQ(next, checks->checked.size());
    }
    return OutcomeOf(session, host);
  }

  fs::path folder_;
  std::string kind_;
  std::uint32_t seed_ = 0;
};

TEST_P(Replay, RecordedCommandsPlayTheSameGameAgain) {
  const Recorded r = Play();
  ASSERT_FALSE(HasFailure());
  // A real game was played: lives lost, games ended, points scored.
  EXPECT_GT(r.outcome.dialogs[mkLifeLost], 0);
  EXPECT_GT(r.outcome.dialogs[mkGameOver] + r.outcome.dialogs[mkGameComplete], 0);
  EXPECT_GT(r.outcome.game.Score + r.checked.front().Score, 0);
  // Each tick is recorded with the ticks before it.
  ASSERT_FALSE(r.commands.empty());
  long ticks = 0;
  for (const RecordedCommand& c : r.commands) {
    ASSERT_EQ(c.tick, ticks);
    if (c.command.kind == Command::GameTimer) ++ticks;
  }
  EXPECT_EQ(ticks, kTicks);

  const Outcome again = Replayed(r.commands, &r);
  EXPECT_TRUE(again.game == r.outcome.game) << Differences(again.game, r.outcome.game);
  EXPECT_TRUE(again.random == r.outcome.random);
  EXPECT_EQ(again.frame, r.outcome.frame);
  EXPECT_EQ(again.dialogs, r.outcome.dialogs);
  EXPECT_EQ(again.errors, r.outcome.errors);
}

TEST_P(Replay, LeavingOutOneCommandEndsElsewhere) {
  const Recorded r = Play();
  ASSERT_FALSE(HasFailure());
  struct Case {
    const char* name;
    Command::Kind kind;
    std::size_t skip;  // how many of that kind to pass over first
  };
  const Case cases[] = {
      {"a key in the middle of the game", Command::Direction, 0},
      {"a tick in the middle of the game", Command::GameTimer, 0},
      {"the first start", Command::Start, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<RecordedCommand> fewer = r.commands;
    // The middle of the commands, the boxes' answers left out of the count.
    std::size_t others = 0;
    for (const RecordedCommand& rc : fewer) others += rc.command.kind != Command::Answer;
    std::size_t at = 0;
    for (std::size_t seen = 0; c.kind != Command::Start && at < fewer.size() && seen < others / 2; ++at)
      seen += fewer[at].command.kind != Command::Answer;
    std::size_t passed = 0;
    while (at < fewer.size() && (fewer[at].command.kind != c.kind || passed++ < c.skip)) ++at;
    ASSERT_LT(at, fewer.size());
    fewer.erase(fewer.begin() + static_cast<long>(at));
    EXPECT_FALSE(Replayed(fewer) == r.outcome);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Replay, ::testing::Values("shipped:1", "consistent:3", "broken:1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name[name.find(':')] = '_';
                           return name;
                         });

}  // namespace

int main(int argc, char** argv) {
  // The level pictures are written through Qt's image plugins.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
