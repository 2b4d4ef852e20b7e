#pragma once
// Sound effects and music on a session: the audio device, the samples, the level's song and the
// Options items that switch them. Called by the transitions and the game window.

#include "game/rules/session.h"

namespace munchy::game {

void InitSound(Session& s);
void LoadSamples(Session& s);
void PlaySoundEffect(Session& s, int effect);
void LoadMusic(Session& s);
// The song loaded, if any, let go (a watch's session, at the watch's end); the device stays open.
void FreeMusic(Session& s);
void StartMusic(Session& s);
void StopMusic(Session& s);
void PauseMusic(Session& s);
void ResumeMusic(Session& s);
void CloseSound(Session& s);
void SoundFxCommand(Session& s);
void MusicCommand(Session& s);

inline constexpr const char* kSoundDisabledMessage = "ERROR: Unable to allocate sound channels - sound disabled";

}  // namespace munchy::game
