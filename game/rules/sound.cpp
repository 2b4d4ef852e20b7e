#include "game/rules/sound.h"

#include <array>
#include <cstdio>
#include <string>

#include "game/rules/session.h"
#include "game/rules/tune_lookup.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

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
  std::fprintf(stderr, "Munchy: %s: cannot be loaded as %s; it stays silent\n", path.c_str(), what);
}

void SetBothOptions(Session& s, bool checked, bool enabled) {
  s.host.SetOption(SoundFxOption, checked, enabled);
  s.host.SetOption(MusicOption, checked, enabled);
}

}  // namespace

void InitSound(Session& s) {
  if (s.audio && s.audio->Open(kMixRate, kMixChannels)) {
    s.sound.SoundAvailable = true;
    s.sound.SoundFxOn = true;
    LoadSamples(s);
    s.sound.MusicOn = true;
    SetBothOptions(s, true, true);
    s.audio->SetEffectsVolume(kEffectsVolume);
    return;
  }
  // Without a device the game runs silent: the player is told once (a box the game does not wait
  // on) and the items are greyed.
  s.host.ShowError(kSoundDisabledMessage);
  s.sound.SoundAvailable = false;
  s.sound.SoundFxOn = false;
  s.sound.MusicOn = false;
  SetBothOptions(s, false, false);
}

void LoadSamples(Session& s) {
  if (!s.audio) return;
  for (int i = 0; i < kSoundEffectCount; ++i) {
    s.sound.Samples[i] = s.audio->LoadSample(s.folders.AudioDir + kSampleFiles[i]);
    if (s.sound.Samples[i] == 0) SaySilent(s.folders.AudioDir + kSampleFiles[i], "a sound");
  }
}

void PlaySoundEffect(Session& s, int effect) {
  if (!s.sound.SoundFxOn) return;
  if (effect < 0 || effect >= kSoundEffectCount) return;
  if (s.audio) s.audio->PlaySample(s.sound.Samples[effect]);
}

void FreeMusic(Session& s) {
  if (!s.audio || s.sound.CurrentSong == 0) return;
  s.audio->FreeSong(s.sound.CurrentSong);
  s.sound.CurrentSong = 0;
}

void LoadMusic(Session& s) {
  if (!s.audio) return;
  FreeMusic(s);
  // Loaded whatever the flags say: music switched on later is heard from the next start.
  // The set's own folder first, then the game's audio folder; named in the audio folder when
  // neither holds it, so that a missing tune is reported where the game looked last.
  std::string tune = TunePath(s.folders, s.game.MusicFile);
  if (tune.empty()) tune = s.folders.AudioDir + s.game.MusicFile;
  s.sound.CurrentSong = s.audio->LoadSong(tune);
  if (s.sound.CurrentSong == 0 && s.sound.SoundAvailable) SaySilent(tune, "music");
  s.audio->SetSongVolume(s.sound.CurrentSong, kSongVolume);
}

void StartMusic(Session& s) {
  if (s.sound.MusicOn && s.audio) s.audio->PlaySong(s.sound.CurrentSong);
}

void StopMusic(Session& s) {
  if (s.audio) s.audio->StopAllSongs();
}

void PauseMusic(Session& s) {
  if (s.sound.MusicOn && s.audio) s.audio->SetSongPaused(s.sound.CurrentSong, true);
}

void ResumeMusic(Session& s) {
  if (s.sound.MusicOn && s.audio) s.audio->SetSongPaused(s.sound.CurrentSong, false);
}

void CloseSound(Session& s) {
  if (!s.sound.SoundAvailable || !s.audio) return;
  for (auto& sample : s.sound.Samples) {
    s.audio->FreeSample(sample);
    sample = 0;
  }
  FreeMusic(s);
  s.audio->Close();
  // The device is gone: a second close, or a late click, finds nothing to do.
  s.sound.SoundAvailable = false;
  s.sound.SoundFxOn = false;
  s.sound.MusicOn = false;
}

void SoundFxCommand(Session& s) {
  if (s.sound.SoundFxOn) {
    s.sound.SoundFxOn = false;
    s.host.SetOption(SoundFxOption, false, true);
  } else if (s.sound.SoundAvailable) {
    s.sound.SoundFxOn = true;
    s.host.SetOption(SoundFxOption, true, true);
  }
}

void MusicCommand(Session& s) {
  if (s.sound.MusicOn) {
    s.sound.MusicOn = false;
    s.host.SetOption(MusicOption, false, true);
    if (s.game.State != stIdle) StopMusic(s);
  } else if (s.sound.SoundAvailable) {
    // Heard from the next StartMusic, at the next level or game start.
    s.sound.MusicOn = true;
    s.host.SetOption(MusicOption, true, true);
  }
}

}  // namespace munchy::game
