#pragma once
// The audio device: one mixer of sound samples on free channels beside one song at a time.
// The game's sound module drives it; the SDL2_mixer implementation is the only audio code.
// Only the device knows when an effect has played out, so it alone decides when nothing plays:
// the SDL2_mixer one then lets its mixing thread sleep, and any call wakes it before it acts.

#include <memory>
#include <string>

namespace munchy::platform {

class AudioDevice {
 public:
  using Handle = int;  // 0 is "none"
  virtual ~AudioDevice() = default;

  // Opens the output; false when no device can be had.
  virtual bool Open(int rate, int channels) = 0;
  virtual void Close() = 0;
  virtual void SetEffectsVolume(int volume0to128) = 0;

  virtual Handle LoadSample(const std::string& path) = 0;  // 0 when it cannot be loaded
  virtual void PlaySample(Handle sample) = 0;              // on any free channel; 0 plays nothing
  virtual void FreeSample(Handle sample) = 0;

  virtual Handle LoadSong(const std::string& path) = 0;  // 0 when it cannot be loaded
  virtual void SetSongVolume(Handle song, int volume0to255) = 0;
  virtual void PlaySong(Handle song) = 0;  // loops until stopped
  virtual void StopAllSongs() = 0;
  virtual void SetSongPaused(Handle song, bool paused) = 0;
  virtual void FreeSong(Handle song) = 0;

  // The player's volumes (Options > Volume...), each 0 to 100 percent of the volumes set above:
  // at 100 the effects and songs sound as loud as those set them, at 0 they are silent. They
  // apply at once, to what plays now too, and hold across Close and Open; given before Open, they
  // apply from it.
  virtual void SetPlayerVolumes(int effectsPercent, int musicPercent) = 0;
};

// The real device, over SDL2_mixer.
std::unique_ptr<AudioDevice> MakeMixerAudioDevice();

}  // namespace munchy::platform
