#pragma once
// Sound effects and music: opening the audio device, the six samples, the level's song, and
// the Options items that switch them. Called by the rules' transitions and the game window.

#include "game/muntype.h"

void InitSound();
void LoadSamples();
void PlaySoundEffect(int effect);
void LoadMusic();
void StartMusic();
void StopMusic();
void PauseMusic();
void ResumeMusic();
void CloseSound();
void SoundFX1Click();
void Music1Click();

inline constexpr const char* kSoundDisabledMessage = "ERROR: Unable to allocate sound channels - sound disabled";
