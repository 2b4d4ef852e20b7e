#include "game/munsound.h"

#include <array>
#include <cstdio>
#include <string>

#include "game/munvar.h"

namespace {

// The effects' files in AudioDir, indexed by SoundEffect.
constexpr std::array<const char*, kSoundEffectCount> kSampleFiles = {
    "pickup.wav", "yahoo.wav", "dead.wav", "lostlife.wav", "leveldone.wav", "gamedone.wav",
};

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 32;
constexpr int kEffectsVolume = 128;
constexpr int kSongVolume = 255;

// A sound or song that cannot be loaded stays silent; the player is told on the standard
// error stream only, since the game plays on as before.
void SaySilent(const std::string& path, const char* what) {
  std::fprintf(stderr, "Gulpo: %s: cannot be loaded as %s; it stays silent\n", path.c_str(), what);
}

void SetBothOptions(bool checked, bool enabled) {
  if (!Host) return;
  Host->SetOption(SoundFX1, checked, enabled);
  Host->SetOption(Music1, checked, enabled);
}

}  // namespace

void InitSound() {
  if (Audio && Audio->Open(kMixRate, kMixChannels)) {
    sound.SoundAvailable = true;
    sound.SoundFxOn = true;
    LoadSamples();
    sound.MusicOn = true;
    SetBothOptions(true, true);
    Audio->SetEffectsVolume(kEffectsVolume);
    return;
  }
  // Without a device the game runs silent: the player is told once and the items are greyed.
  if (Host) Host->ShowError(kSoundDisabledMessage);
  sound.SoundAvailable = false;
  sound.SoundFxOn = false;
  sound.MusicOn = false;
  SetBothOptions(false, false);
}

void LoadSamples() {
  if (!Audio) return;
  for (int i = 0; i < kSoundEffectCount; ++i) {
    sound.Samples[i] = Audio->LoadSample(folders.AudioDir + kSampleFiles[i]);
    if (sound.Samples[i] == 0) SaySilent(folders.AudioDir + kSampleFiles[i], "a sound");
  }
}

void PlaySoundEffect(int effect) {
  if (!sound.SoundFxOn) return;
  if (effect < 0 || effect >= kSoundEffectCount) return;
  if (Audio) Audio->PlaySample(sound.Samples[effect]);
}

void LoadMusic() {
  if (!Audio) return;
  if (sound.CurrentSong != 0) {
    Audio->FreeSong(sound.CurrentSong);
    sound.CurrentSong = 0;
  }
  // Loaded whatever the flags say: music switched on later is heard from the next start.
  sound.CurrentSong = Audio->LoadSong(folders.AudioDir + game.MusicFile);
  if (sound.CurrentSong == 0 && sound.SoundAvailable) SaySilent(folders.AudioDir + game.MusicFile, "music");
  Audio->SetSongVolume(sound.CurrentSong, kSongVolume);
}

void StartMusic() {
  if (sound.MusicOn && Audio) Audio->PlaySong(sound.CurrentSong);
}

void StopMusic() {
  if (Audio) Audio->StopAllSongs();
}

void PauseMusic() {
  if (sound.MusicOn && Audio) Audio->SetSongPaused(sound.CurrentSong, true);
}

void ResumeMusic() {
  if (sound.MusicOn && Audio) Audio->SetSongPaused(sound.CurrentSong, false);
}

void CloseSound() {
  if (!sound.SoundAvailable || !Audio) return;
  for (auto& sample : sound.Samples) {
    Audio->FreeSample(sample);
    sample = 0;
  }
  if (sound.CurrentSong != 0) {
    Audio->FreeSong(sound.CurrentSong);
    sound.CurrentSong = 0;
  }
  Audio->Close();
  // The device is gone: a second close, or a late click, finds nothing to do.
  sound.SoundAvailable = false;
  sound.SoundFxOn = false;
  sound.MusicOn = false;
}

void SoundFX1Click() {
  if (!Host) return;
  if (Host->OptionChecked(SoundFX1)) {
    sound.SoundFxOn = false;
    Host->SetOption(SoundFX1, false, true);
  } else if (sound.SoundAvailable) {
    sound.SoundFxOn = true;
    Host->SetOption(SoundFX1, true, true);
  }
}

void Music1Click() {
  if (!Host) return;
  if (Host->OptionChecked(Music1)) {
    sound.MusicOn = false;
    Host->SetOption(Music1, false, true);
    if (game.State != stIdle) StopMusic();
  } else if (sound.SoundAvailable) {
    // Heard from the next StartMusic, at the next level or game start.
    sound.MusicOn = true;
    Host->SetOption(Music1, true, true);
  }
}
