#pragma once
// The soak's way of playing, shared by the soak program and the replay test: a session set up
// for a seed's levels, and a player that sends the game its commands tick by tick and checks
// the invariants after each tick.

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "game/rules/command.h"
#include "game/rules/session.h"
#include "soak_game.h"

// Sets session up to play the levels in folder's levels/ with the drawn sprite sheets, its
// ghosts seeded with seed, silent; the host checks its dialogs against session's game.
void PrepareSoakSession(munchy::game::Session& session, SoakHost& host, const std::string& folder, std::uint32_t seed);

// Plays as the soak does, through commands: Game > Start whenever the game is idle, now and
// then Game > Pause held for up to 40 ticks, the scripted hero's keys, the game timer's event
// and, once a second of power mode, the power timer's.
class SoakPlayer {
 public:
  // gen: the seed's generator, after the levels were drawn from it; it decides the pauses.
  SoakPlayer(munchy::game::Session& session, SoakHost& host, std::mt19937& gen, std::uint32_t seed, bool consistentLevels);

  // One tick and the commands before it: "" when every invariant holds after it, else what
  // broke.
  std::string Tick();

  long Games() const { return games_; }
  // Milliseconds the game took over the last tick's timer events.
  double LastTickMs() const { return lastTickMs_; }

 private:
  munchy::game::Session& session_;
  SoakHost& host_;
  std::mt19937& gen_;
  ScriptedHero hero_;
  InvariantWatch watch_;
  PowerClock power_;
  int pausedFor_ = 0;
  long games_ = 0;
  double lastTickMs_ = 0;
};
