#pragma once
// Every piece of the game's global state, declared here and defined in munvar.cpp. The rules,
// the drawing and the sound module read and write it; tests start clean with ResetGameVars.

#include <random>

#include "game/asset_folders.h"
#include "game/game.h"
#include "game/munhost.h"
#include "game/pictures.h"
#include "game/sound_state.h"
#include "platform/i_sound.h"

// Collaborators, wired by main (or a test) before anything else runs; not owned here.
extern GameHost* Host;
extern AudioDevice* Audio;

// The one random generator; ghosts draw from it. Seeded once at start-up.
extern std::mt19937 RandomGen;

extern AssetFolders folders;
extern Game game;
extern Pictures pictures;
extern SoundState sound;

// Everything back to its state before start-up; Host and Audio are set to the arguments.
void ResetGameVars(GameHost* host = nullptr, AudioDevice* audio = nullptr);
