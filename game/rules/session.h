#pragma once
// Session, one game's context: state, pictures, sound, folders, generator, window, audio device
// and an optional recording. The window, tests and the soak own one; every rule takes it.

#include <cstdint>
#include <random>
#include <vector>

#include "game/rules/asset_folders.h"
#include "game/rules/command.h"
#include "game/rules/game.h"
#include "game/rules/game_host.h"
#include "game/rules/game_speed.h"
#include "game/rules/level_source.h"
#include "game/rules/pictures.h"
#include "game/rules/sound_state.h"
#include "platform/audio_device.h"

namespace munchy::game {

struct Session {
  // audio may be null: the game then runs silent.
  explicit Session(GameHost& gameHost, platform::AudioDevice* audioDevice = nullptr)
      : host(gameHost), audio(audioDevice) {}

  GameHost& host;
  platform::AudioDevice* audio;

  AssetFolders folders;
  // Where the levels come from when not from folders' files (the random mazes of a seed). Not
  // owned; null: the levels of folders.
  LevelSource* levels = nullptr;
  Game game;
  // The speed of the game on the session, in percent of the original (game/rules/game_speed.h):
  // the window's timers run at it. The rules per tick never read it.
  int gameSpeed = kFullGameSpeed;
  Pictures pictures;
  SoundState sound;
  // The ghosts' draws, through RandomBelow (level/random_draw.h). The window seeds it afresh at
  // every start and keeps the seed in the game's replay; a given seed, levels and commands always
  // play the same game.
  std::mt19937 random;

  // When set, every command applied (game/rules/command.h) is appended here first. Not owned.
  std::vector<RecordedCommand>* recording = nullptr;
  // The game timer's events applied so far.
  std::int64_t ticksApplied = 0;
};

}  // namespace munchy::game
