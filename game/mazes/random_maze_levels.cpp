#include "game/mazes/random_maze_levels.h"

#include <utility>

namespace munchy::game::mazes {

RandomMazeLevels::RandomMazeLevels(std::uint32_t seed, std::string audioDir)
    : seed_(seed), audioDir_(std::move(audioDir)) {}

int RandomMazeLevels::Count() const { return 0; }

bool RandomMazeLevels::Load(Session&, int, std::string& error) {
  error = "random mazes are not built yet";
  return false;
}

}  // namespace munchy::game::mazes
