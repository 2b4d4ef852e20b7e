#pragma once
// RandomMazeLevels, the endless levels of Game > Random Mazes: level N of a seed is always the
// same maze from the shared generator, its picture drawn from its grid in the game's colour
// themes in turn, its tune one of the game's own. The window plays them; replays of them are
// watched and verified through the same source.

#include <cstdint>
#include <string>

#include "game/rules/level_source.h"

namespace munchy::game::mazes {

class RandomMazeLevels : public LevelSource {
 public:
  // audioDir: the game's own audio/ folder, with a trailing "/", where the tunes are.
  RandomMazeLevels(std::uint32_t seed, std::string audioDir);

  std::uint32_t Seed() const { return seed_; }

  int Count() const override;
  bool Load(Session& s, int n, std::string& error) override;

 private:
  std::uint32_t seed_;
  std::string audioDir_;
};

}  // namespace munchy::game::mazes
