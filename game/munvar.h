#pragma once
// Every piece of the game's global state, declared here and defined in munvar.cpp. The rules,
// the drawing and the sound module read and write it; tests start clean with ResetGameVars.

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "game/munhost.h"
#include "game/muntype.h"
#include "level/level_file.h"
#include "platform/bitmap.h"
#include "platform/audio_device.h"

// Collaborators, wired by main (or a test) before anything else runs; not owned here.
extern GameHost* Host;
extern AudioDevice* Audio;

// The one random generator; ghosts draw from it. Seeded once at start-up.
extern std::mt19937 RandomGen;

// Asset directories, each with a trailing "/".
extern std::string AppDir, ImagesDir, LevelsDir, AudioDir;

// The one level a game plays instead of those in LevelsDir: the path of its picture, with its
// data file beside it (DataFileNameFor). Empty: the levels in LevelsDir.
extern std::string SingleLevelPicture;

// State machine and counters.
extern GameState State;
extern std::int32_t Level, Lives, Score, PillsTotal, PillsEaten;
extern bool PowerMode;
extern std::int32_t LevelCount;

// The timers' enabled flags mirror what was asked of the host; PowerTag counts the power
// countdown's events.
extern bool GameTimerEnabled;
extern bool PowerTimerEnabled;
extern std::int32_t PowerTag;

// The hero.
extern std::int32_t PlayerX, PlayerY;
extern int PlayerDir, WantedDir;
extern bool PlayerStarted;
extern int MouthFrame;
extern std::uint32_t LastMouthTick;
extern int LastPlayerColumn;

// The ghosts, numbered 1 to 4: Ghosts[0] is unused.
extern std::array<Ghost, 5> Ghosts;

// The current level: its rows of codes, pills ("*", "#", " ") by [row][column] from 1,
// and its music file name relative to AudioDir.
extern LevelRows WallRows;
extern std::array<std::array<char, kGridColumns + 1>, kGridRows + 1> PillGrid;
extern std::string MusicFile;

// Pictures.
extern Bitmap TitleImage, PlayfieldImage, LevelImage, FrameImage;
extern Bitmap PlayerSheet, GhostSheet, ScaredGhostSheet, PillSprite, PowerPillSprite;
extern Bitmap GhostMask, ScaredGhostMask, PillMask, PowerPillMask, PlayerMask;
extern bool MasksBuilt;

// Sound.
extern bool SoundAvailable, SoundFxOn, MusicOn;
extern std::array<AudioDevice::Handle, kSoundEffectCount> Samples;
extern AudioDevice::Handle CurrentSong;

// Everything back to its state before start-up; Host and Audio are set to the arguments.
void ResetGameVars(GameHost* host = nullptr, AudioDevice* audio = nullptr);
