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
    SoundAvailable = true;
    SoundFxOn = true;
    LoadSamples();
    MusicOn = true;
    SetBothOptions(true, true);
    Audio->SetEffectsVolume(kEffectsVolume);
    return;
  }
  // Without a device the game runs silent: the player is told once and the items are greyed.
  if (Host) Host->ShowError(kSoundDisabledMessage);
  SoundAvailable = false;
  SoundFxOn = false;
  MusicOn = false;
  SetBothOptions(false, false);
}

void LoadSamples() {
  if (!Audio) return;
  for (int i = 0; i < kSoundEffectCount; ++i) {
    Samples[i] = Audio->LoadSample(AudioDir + kSampleFiles[i]);
    if (Samples[i] == 0) SaySilent(AudioDir + kSampleFiles[i], "a sound");
  }
}

void PlaySoundEffect(int effect) {
  if (!SoundFxOn) return;
  if (effect < 0 || effect >= kSoundEffectCount) return;
  if (Audio) Audio->PlaySample(Samples[effect]);
}

void LoadMusic() {
  if (!Audio) return;
  if (CurrentSong != 0) {
    Audio->FreeSong(CurrentSong);
    CurrentSong = 0;
  }
  // Loaded whatever the flags say: music switched on later is heard from the next start.
  CurrentSong = Audio->LoadSong(AudioDir + MusicFile);
  if (CurrentSong == 0 && SoundAvailable) SaySilent(AudioDir + MusicFile, "music");
  Audio->SetSongVolume(CurrentSong, kSongVolume);
}

void StartMusic() {
  if (MusicOn && Audio) Audio->PlaySong(CurrentSong);
}

void StopMusic() {
  if (Audio) Audio->StopAllSongs();
}

void PauseMusic() {
  if (MusicOn && Audio) Audio->SetSongPaused(CurrentSong, true);
}

void ResumeMusic() {
  if (MusicOn && Audio) Audio->SetSongPaused(CurrentSong, false);
}

void CloseSound() {
  if (!SoundAvailable || !Audio) return;
  for (auto& sample : Samples) {
    Audio->FreeSample(sample);
    sample = 0;
  }
  if (CurrentSong != 0) {
    Audio->FreeSong(CurrentSong);
    CurrentSong = 0;
  }
  Audio->Close();
  // The device is gone: a second close, or a late click, finds nothing to do.
  SoundAvailable = false;
  SoundFxOn = false;
  MusicOn = false;
}

void SoundFX1Click() {
  if (!Host) return;
  if (Host->OptionChecked(SoundFX1)) {
    SoundFxOn = false;
    Host->SetOption(SoundFX1, false, true);
  } else if (SoundAvailable) {
    SoundFxOn = true;
    Host->SetOption(SoundFX1, true, true);
  }
}

void Music1Click() {
  if (!Host) return;
  if (Host->OptionChecked(Music1)) {
    MusicOn = false;
    Host->SetOption(Music1, false, true);
    if (State != stIdle) StopMusic();
  } else if (SoundAvailable) {
    // Heard from the next StartMusic, at the next level or game start.
    MusicOn = true;
    Host->SetOption(Music1, true, true);
  }
}
