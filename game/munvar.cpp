/*
 * Holds the shared game state and returns it to its defaults in one call.
 */
#include "game/munvar.h"

GameHost* Host = nullptr;
AudioDevice* Audio = nullptr;
std::mt19937 RandomGen;

AssetFolders folders;
Game game;
Pictures pictures;
SoundState sound;

void ResetGameVars(GameHost* host, AudioDevice* audio) {
  Host = host;
  Audio = audio;
  // A fixed seed repeats the same random sequence after each reset.
  RandomGen.seed(std::mt19937::default_seed);
  folders = AssetFolders{};
  game = Game{};
  pictures = Pictures{};
  sound = SoundState{};
}
