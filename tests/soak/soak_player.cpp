/*
 * Sets up a session for a seed and plays it tick by tick. Each tick announces Start or Pause to
 * the watch before sending it, lets the hero steer, runs the timer events and checks last, so that
 * the check sees the whole tick. The session, host and generator are held by reference and must
 * outlive the player.
 */
#include "soak_player.h"

#include "level/level_file.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

void PrepareSoakSession(Session& session, SoakHost& host, const std::string& folder, std::uint32_t seed) {
  host.Watched = &session.game;
  session.random.seed(seed);
  session.folders.UseAppDir(folder);
  session.game.LevelCount = CountLevels(session.folders.LevelsDir);
  InstallSoakSprites(session.pictures);
}

// Seed 7 gives the hero seed 55434 and greed 62; greed stays within 55 to 94.
SoakPlayer::SoakPlayer(Session& session, SoakHost& host, std::mt19937& gen, std::uint32_t seed, bool consistentLevels)
    : session_(session),
      host_(host),
      gen_(gen),
      hero_(seed * 7919u + 1, 55 + static_cast<int>(seed % 40)),
      watch_(consistentLevels) {}

std::string SoakPlayer::Tick() {
  const GameState state = session_.game.State;
  if (state == stIdle) {
    watch_.Command();
    Apply(session_, {Command::Start});
    ++games_;
  } else if (pausedFor_ > 0 && --pausedFor_ == 0) {
    watch_.Command();
    Apply(session_, {Command::Pause});
  } else if (state == stPlaying && gen_() % 20000 == 0) {
    watch_.Command();
    Apply(session_, {Command::Pause});
    pausedFor_ = 1 + static_cast<int>(gen_() % 40);
  }
  hero_.Steer(session_);
  using Clock = std::chrono::steady_clock;
  const auto t0 = Clock::now();
  Apply(session_, {Command::GameTimer});
  AnswerBoxes(session_);
  power_.Tick(session_, host_);
  lastTickMs_ = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  return watch_.Check(session_.game, host_);
}
