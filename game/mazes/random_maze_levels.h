#pragma once
// RandomMazeLevels, the endless levels of Game > Random Mazes: level N of a seed is always the
// same maze from the shared generator, its picture drawn from its grid in the game's colour
// themes in turn, its tune one of the game's own. The window plays them; replays of them are
// watched and verified through the same source, and the maze tests play them.

#include <cstdint>
#include <string>

#include "game/rules/level_source.h"

namespace munchy::game::mazes {

// The most levels a game of random mazes has: as many as a replay's "levels" line holds.
inline constexpr int kRandomMazeLevelCount = 9999;

class RandomMazeLevels : public LevelSource {
 public:
  // audioDir: the game's own audio/ folder, with a trailing "/", where the tunes are.
  RandomMazeLevels(std::uint32_t seed, std::string audioDir);

  std::uint32_t Seed() const { return seed_; }

  int Count() const override;
  // The maze of LevelSeed and LevelOptions (maze_schedule.h), its picture levelart's in theme (n - 1) modulo the
  // themes, its tune the game's tune1.mod ... tune8.mod, worn_all.mod in turn by level (the
  // next of them that audioDir holds as a regular file, else the game's fallback tune). Fails
  // for n outside 1 to Count().
  bool Load(Session& s, int n, std::string& error) override;

  // The tune level n plays.
  std::string TuneFor(int n) const;

 private:
  std::uint32_t seed_;
  std::string audioDir_;
};

}  // namespace munchy::game::mazes
