#pragma once
// RandomMazesMode, Game > Random Mazes in the game window: the seed it plays (--seed, else the
// maze of the day), its levels as the player's session's LevelSource, and the key of their own
// score table. The game window owns one; the next Game > Start leaves it for the chosen set.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/mazes/random_maze_levels.h"

namespace munchy::game {
struct Session;
}

namespace munchy::game::ui {

class RandomMazesMode {
 public:
  // The key of their score table (keep::HighScoreBook::PathForSet): no set's folder starts with ".".
  static constexpr const char* kScoreKey = ".random-mazes";

  // --seed: the seed Game > Random Mazes plays; without it, the maze of the day's.
  void SetSeed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t Seed() const;

  // The session plays the random mazes of Seed() from level 1, on the game's own tunes: no set's
  // folder is looked in and no --level picture played. The game itself is started by the caller.
  void Enter(Session& session);
  // The session's levels are its folders' again; the caller puts the set to play in them.
  void Leave(Session& session);
  // The game running or last played was on random mazes.
  bool Played() const { return played_; }
  // The seed of the mazes a game on them plays now: the caption names it; none when no such game
  // runs.
  std::optional<std::uint32_t> SeedPlaying(const Session& session) const;
  // The seed of the mazes played last, which their scores keep; none before any.
  std::optional<std::uint32_t> SeedPlayed() const;

 private:
  std::optional<std::uint32_t> seed_;
  std::unique_ptr<mazes::RandomMazeLevels> levels_;
  bool played_ = false;
};

}  // namespace munchy::game::ui
