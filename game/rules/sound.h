#pragma once
// Sound effects and music: opening the audio device, the six samples, the level's song, and
// the Options items that switch them, on a session's sound state (game/rules/session.h). Called by
// the rules' transitions and the game window.

#include "game/rules/session.h"

void InitSound(Session& s);
void LoadSamples(Session& s);
void PlaySoundEffect(Session& s, int effect);
void LoadMusic(Session& s);
void StartMusic(Session& s);
void StopMusic(Session& s);
void PauseMusic(Session& s);
void ResumeMusic(Session& s);
void CloseSound(Session& s);
void SoundFX1Click(Session& s);
void Music1Click(Session& s);

inline constexpr const char* kSoundDisabledMessage = "ERROR: Unable to allocate sound channels - sound disabled";
