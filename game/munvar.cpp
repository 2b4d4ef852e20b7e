#include "game/munvar.h"

GameHost* Host = nullptr;
AudioDevice* Audio = nullptr;
std::mt19937 RandomGen;

std::string AppDir, ImagesDir, LevelsDir, AudioDir;
std::string SingleLevelPicture;

GameState State = stIdle;
std::int32_t Level = 1, Lives = 3, Score = 0, PillsTotal = 0, PillsEaten = 0;
bool PowerMode = false;
std::int32_t LevelCount = 0;

bool GameTimerEnabled = false;
bool PowerTimerEnabled = false;
std::int32_t PowerTag = 0;

std::int32_t PlayerX = 240, PlayerY = 272;
int PlayerDir = dirNone, WantedDir = dirNone;
bool PlayerStarted = false;
int MouthFrame = 1;
std::uint32_t LastMouthTick = 0;
int LastPlayerColumn = 0;

std::array<Ghost, 5> Ghosts;

LevelRows WallRows;
std::array<std::array<char, kGridColumns + 1>, kGridRows + 1> PillGrid;
std::string MusicFile;

Bitmap TitleImage, PlayfieldImage, LevelImage, FrameImage;
Bitmap PlayerSheet, GhostSheet, ScaredGhostSheet, PillSprite, PowerPillSprite;
Bitmap GhostMask, ScaredGhostMask, PillMask, PowerPillMask, PlayerMask;
bool MasksBuilt = false;

bool SoundAvailable = false, SoundFxOn = false, MusicOn = false;
std::array<AudioDevice::Handle, kSoundEffectCount> Samples{};
AudioDevice::Handle CurrentSong = 0;

void ResetGameVars(GameHost* host, AudioDevice* audio) {
  Host = host;
  Audio = audio;
  RandomGen.seed(std::mt19937::default_seed);
  AppDir.clear();
  ImagesDir.clear();
  LevelsDir.clear();
  AudioDir.clear();
  SingleLevelPicture.clear();
  State = stIdle;
  Level = 1;
  Lives = 3;
  Score = 0;
  PillsTotal = 0;
  PillsEaten = 0;
  PowerMode = false;
  LevelCount = 0;
  GameTimerEnabled = false;
  PowerTimerEnabled = false;
  PowerTag = 0;
  PlayerX = 240;
  PlayerY = 272;
  PlayerDir = dirNone;
  WantedDir = dirNone;
  PlayerStarted = false;
  MouthFrame = 1;
  LastMouthTick = 0;
  LastPlayerColumn = 0;
  Ghosts.fill(Ghost{});
  WallRows.fill(std::string());
  for (auto& row : PillGrid) row.fill(' ');
  MusicFile.clear();
  for (Bitmap* b : {&TitleImage, &PlayfieldImage, &LevelImage, &FrameImage, &PlayerSheet, &GhostSheet,
                    &ScaredGhostSheet, &PillSprite, &PowerPillSprite, &GhostMask, &ScaredGhostMask, &PillMask,
                    &PowerPillMask, &PlayerMask})
    *b = Bitmap();
  MasksBuilt = false;
  SoundAvailable = SoundFxOn = MusicOn = false;
  Samples.fill(0);
  CurrentSong = 0;
}
