// The Autopilot on the ring level: the shortest way to the nearest pill, turning back between
// cells when the pill is behind, going on to the last pill ahead, and turning away from a ghost
// it would walk into next (unless power mode makes the ghost harmless).

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/rules/autopilot.h"
#include "game/rules/command.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::game;

namespace {

class AutopilotTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartPlaying();
    // Ghosts out of the way, on the ring's far corner, until a case places one.
    for (Ghost& g : game.Ghosts) g = Ghost{CellLeft(1), CellTop(1), dirUp};
  }

  // Every pill gone but the one on (column, row).
  void OnlyPill(int column, int row) {
    for (auto& line : game.PillGrid) line.fill(' ');
    game.PillGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '*';
  }

  int Way() const {
    const std::optional<Command> next = pilot.Next(session);
    if (!next) return dirNone;
    EXPECT_EQ(next->kind, Command::Direction);
    return next->dir;
  }

  Autopilot pilot;
};

TEST_F(AutopilotTest, TakesTheShortestWayToTheNearestPill) {
  struct Case {
    const char* name;
    Cell pill;
    int way;
  };
  // From the hero's start (8, 9): left along row 9, or up column 8.
  const Case cases[] = {
      {"down column 1: left is 11 cells, up 19", {1, 5}, dirLeft},
      {"along row 1: up is 11 cells, left 15", {4, 1}, dirUp},
      {"next along row 9", {7, 9}, dirLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlyPill(c.pill.first, c.pill.second);
    EXPECT_EQ(Way(), c.way);
  }
}

TEST_F(AutopilotTest, TurnsBackBetweenCellsAndGoesOnToTheLastPillAhead) {
  // Between (5, 9) and (6, 9), walking left.
  game.PlayerX = CellLeft(6) - 12;
  game.PlayerY = CellTop(9);
  game.PlayerDir = game.WantedDir = dirLeft;
  OnlyPill(8, 8);
  EXPECT_EQ(Way(), dirRight);
  game.PlayerDir = game.WantedDir = dirRight;
  EXPECT_EQ(Way(), dirNone) << "the way asked for stands";
  // The last pill on the cell ahead: no way out of it to ask for, the hero goes on.
  OnlyPill(5, 9);
  game.PlayerDir = game.WantedDir = dirLeft;
  EXPECT_EQ(Way(), dirNone);
}

TEST_F(AutopilotTest, TurnsAwayFromAGhostItWouldWalkIntoNext) {
  struct Case {
    const char* name;
    bool power;
    int way;
  };
  const Case cases[] = {{"ghost coming along row 9", false, dirUp}, {"in power mode the ghost is harmless", true, dirLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlyPill(1, 5);
    game.Ghosts[1] = Ghost{CellLeft(5), CellTop(9), dirRight};
    game.PowerMode = c.power;
    EXPECT_EQ(Way(), c.way);
  }
}

TEST_F(AutopilotTest, AsksNothingOutsidePlay) {
  for (const GameState state : {stIdle, stSuspended}) {
    SCOPED_TRACE(static_cast<int>(state));
    game.State = state;
    EXPECT_FALSE(pilot.Next(session).has_value());
  }
}

}  // namespace
