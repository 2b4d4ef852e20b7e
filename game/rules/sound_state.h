#pragma once
// SoundState, what the sound keeps beside the game's state: the device's state, the two Options
// switches, the samples and the song. Held by the session (game/rules/session.h).

#include <array>

#include "game/rules/game_types.h"
#include "platform/audio_device.h"

namespace munchy::game {

struct SoundState {
  bool SoundAvailable = false;
  bool SoundFxOn = false;
  bool MusicOn = false;
  std::array<platform::AudioDevice::Handle, kSoundEffectCount> Samples{};
  platform::AudioDevice::Handle CurrentSong = 0;
};

}  // namespace munchy::game
