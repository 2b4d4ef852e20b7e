#pragma once
// What the sound module keeps: whether the audio device opened, the two Options switches, the
// six effects' samples and the level's song. Not part of the game's state value; held by the
// session (game/rules/session.h) beside it.

#include <array>

#include "game/rules/game_types.h"
#include "platform/audio_device.h"

struct SoundState {
  bool SoundAvailable = false;
  bool SoundFxOn = false;
  bool MusicOn = false;
  std::array<AudioDevice::Handle, kSoundEffectCount> Samples{};
  AudioDevice::Handle CurrentSong = 0;
};
