#include "platform/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/mixer_sleep.h"
#include "platform/music_volume.h"

namespace munchy::platform {

namespace {

// The mixer and SDL are loaded when the device first opens, not when the program starts: the
// two libraries pull in some forty more (decoders, synthesiser, sound servers), whose loading
// would otherwise come before the window's first paint.
struct MixerLibrary {
// clang-format off
#define MUNCHY_MIXER_CALLS(X) \
  X(SDL_SetHint) \
  X(SDL_InitSubSystem) \
  X(SDL_QuitSubSystem) \
  X(SDL_WasInit) \
  X(SDL_Quit) \
  X(SDL_RWFromFile) \
  X(SDL_RWclose) \
  X(Mix_Init) \
  X(Mix_Quit) \
  X(Mix_OpenAudio) \
  X(Mix_CloseAudio) \
  X(Mix_AllocateChannels) \
  X(Mix_HaltMusic) \
  X(Mix_HaltChannel) \
  X(Mix_Volume) \
  X(Mix_LoadWAV_RW) \
  X(Mix_FreeChunk) \
  X(Mix_PlayChannelTimed) \
  X(Mix_LoadMUS) \
  X(Mix_FreeMusic) \
  X(Mix_VolumeMusic) \
  X(Mix_PlayMusic) \
  X(Mix_ResumeMusic) \
  X(Mix_PauseMusic) \
  X(Mix_SetPostMix) \
  X(Mix_Playing) \
  X(Mix_PlayingMusic) \
  X(Mix_PausedMusic) \
  X(Mix_QuerySpec) \
  X(Mix_GetMusicType)
// clang-format on
#define MUNCHY_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  MUNCHY_MIXER_CALLS(MUNCHY_MIXER_POINTER)
#undef MUNCHY_MIXER_POINTER
  bool loaded = false;
};

// Loaded once; false when either library or one of its calls is missing.
const MixerLibrary* Mixer() {
  static const MixerLibrary library = [] {
    MixerLibrary lib;
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    void* sdl = mixer ? dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!mixer || !sdl) return lib;
    bool all = true;
#define MUNCHY_MIXER_FIND(name)                                                                 \
  lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(#name[0] == 'M' ? mixer : sdl, #name)); \
  all = all && lib.name != nullptr;
    MUNCHY_MIXER_CALLS(MUNCHY_MIXER_FIND)
#undef MUNCHY_MIXER_FIND
    lib.loaded = all;
    return lib;
  }();
  return library.loaded ? &library : nullptr;
}
#undef MUNCHY_MIXER_CALLS

// Every call below goes through the library loaded above; Open makes sure it is there.
const MixerLibrary& M() { return *Mixer(); }

// Frames per mixing buffer: 512 frames are 11.6 ms at 44.1 kHz, so an effect is heard within
// about two buffers of its event.
constexpr int kBufferFrames = 512;
constexpr int kOutputChannels = 2;

// After this long with nothing playing the mixing thread sleeps (MixerSleep): a title screen
// costs no mixing, while the pauses between effects in a game are too short to put it to sleep.
constexpr int kQuietSeconds = 1;

// Nothing else of SDL is in use in this program: once audio is down, its globals go too.
void ReleaseSdlAudio() {
  M().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (M().SDL_WasInit(SDL_INIT_EVERYTHING) == 0) M().SDL_Quit();
}

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { M().Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { M().Mix_FreeMusic(m); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

struct Song {
  MusicPtr music;
  int volume = MIX_MAX_VOLUME;  // 0 to MIX_MAX_VOLUME
  // The channels of a tracker module, which libmodplug plays (music_volume.h); 0 for a song the
  // mixer scales itself.
  int trackerChannels = 0;
};

// The first bytes of a song's file, as many as TrackerChannels reads.
std::string FileHead(const std::string& path) {
  constexpr std::size_t kHeadBytes = 1084;
  std::string head(kHeadBytes, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
  return head;
}

class MixerAudioDevice : public AudioDevice {
 public:
  ~MixerAudioDevice() override { Close(); }

  bool Open(int rate, int channels) override {
    if (open_) return true;
    if (!Mixer()) return false;
    // The window system owns the process: SDL must not swallow SIGINT and SIGTERM.
    M().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (M().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Trackers and MIDI; formats whose decoder is missing simply fail to load later.
    M().Mix_Init(MIX_INIT_MOD | MIX_INIT_MID);
    if (M().Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
      M().Mix_Quit();
      ReleaseSdlAudio();
      return false;
    }
    M().Mix_AllocateChannels(std::max(channels, 1));
    M().Mix_Volume(-1, EffectsHeard());
    // What the mixer obtained: a pass's length in frames comes from its length in bytes.
    int obtainedRate = 0, outputChannels = 0;
    Uint16 format = 0;
    M().Mix_QuerySpec(&obtainedRate, &format, &outputChannels);
    bytesPerFrame_ = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * outputChannels);
    sleep_ = std::make_unique<MixerSleep>(static_cast<long>(std::max(obtainedRate, 1)) * kQuietSeconds);
    // Last: from here on every call into the mixer wakes the mixing thread first.
    M().Mix_SetPostMix(&MixerAudioDevice::AfterPass, this);
    open_ = true;
    return true;
  }

  void Close() override {
    if (!open_) return;
    // The thread must run on to its end: closing waits for it.
    sleep_->Stop();
    M().Mix_SetPostMix(nullptr, nullptr);
    M().Mix_HaltMusic();
    M().Mix_HaltChannel(-1);
    songs_.clear();
    samples_.clear();
    playing_ = 0;
    M().Mix_CloseAudio();
    M().Mix_Quit();
    ReleaseSdlAudio();
    open_ = false;
  }

  void SetEffectsVolume(int volume) override {
    effectsVolume_ = std::clamp(volume, 0, MIX_MAX_VOLUME);
    if (!open_) return;
    const MixerSleep::Call call(*sleep_);
    M().Mix_Volume(-1, EffectsHeard());
  }

  Handle LoadSample(const std::string& path) override {
    if (!open_) return 0;
    const MixerSleep::Call call(*sleep_);
    // The file is opened and closed here: the mixer's own loader loses its file handle when a
    // file is too short to carry a header.
    SDL_RWops* file = M().SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return 0;
    ChunkPtr chunk(M().Mix_LoadWAV_RW(file, 0));
    M().SDL_RWclose(file);
    if (!chunk) return 0;
    Handle h = next_++;
    samples_.emplace(h, std::move(chunk));
    return h;
  }

  void PlaySample(Handle sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    const MixerSleep::Call call(*sleep_);
    // Any free channel; when all are busy the effect is dropped.
    M().Mix_PlayChannelTimed(-1, it->second.get(), 0, -1);
  }

  void FreeSample(Handle sample) override {
    // Freeing a chunk halts the channels that still play it.
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    const MixerSleep::Call call(*sleep_);
    samples_.erase(it);
  }

  Handle LoadSong(const std::string& path) override {
    if (!open_) return 0;
    const MixerSleep::Call call(*sleep_);
    MusicPtr music(M().Mix_LoadMUS(path.c_str()));
    if (!music) return 0;
    const int channels = M().Mix_GetMusicType(music.get()) == MUS_MOD ? TrackerChannels(FileHead(path)) : 0;
    Handle h = next_++;
    songs_.emplace(h, Song{std::move(music), MIX_MAX_VOLUME, channels});
    return h;
  }

  void SetSongVolume(Handle song, int volume) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    it->second.volume = std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
    if (playing_ != song) return;
    const MixerSleep::Call call(*sleep_);
    M().Mix_VolumeMusic(SongHeard(it->second));
  }

  void PlaySong(Handle song) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    const MixerSleep::Call call(*sleep_);
    M().Mix_VolumeMusic(SongHeard(it->second));
    if (M().Mix_PlayMusic(it->second.music.get(), -1) != 0) {
      playing_ = 0;
      return;
    }
    // A pause left over from an earlier song must not hold the new one.
    songPaused_ = false;
    HoldOrPlayMusic();
    playing_ = song;
  }

  void StopAllSongs() override {
    if (!open_) return;
    const MixerSleep::Call call(*sleep_);
    M().Mix_HaltMusic();
    playing_ = 0;
  }

  void SetSongPaused(Handle song, bool paused) override {
    if (song == 0 || song != playing_) return;
    const MixerSleep::Call call(*sleep_);
    songPaused_ = paused;
    HoldOrPlayMusic();
  }

  void FreeSong(Handle song) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    const MixerSleep::Call call(*sleep_);
    if (playing_ == song) {
      M().Mix_HaltMusic();
      playing_ = 0;
    }
    songs_.erase(it);
  }

  void SetPlayerVolumes(int effectsPercent, int musicPercent) override {
    effectsPercent_ = std::clamp(effectsPercent, 0, 100);
    musicPercent_ = std::clamp(musicPercent, 0, 100);
    if (!open_) return;
    const MixerSleep::Call call(*sleep_);
    M().Mix_Volume(-1, EffectsHeard());
    if (auto it = songs_.find(playing_); it != songs_.end()) {
      M().Mix_VolumeMusic(SongHeard(it->second));
      HoldOrPlayMusic();
    }
  }

 private:
  // The volumes the mixer is given: the game's own, scaled by the player's, as loud as asked.
  int EffectsHeard() const { return (effectsVolume_ * effectsPercent_ + 50) / 100; }
  int SongHeard(const Song& song) const { return MusicMixerVolume(song.volume, musicPercent_, song.trackerChannels); }
  // The song playing is held while the rules pause it and while the player's music volume is 0,
  // which libmodplug would still play faintly; it goes on from there when neither holds.
  void HoldOrPlayMusic() {
    if (songPaused_ || musicPercent_ == 0)
      M().Mix_PauseMusic();
    else
      M().Mix_ResumeMusic();
  }

  // The mixing thread, after each pass, holding the mixer's lock: nothing plays once no channel
  // plays and the song, if any, is paused.
  static void SDLCALL AfterPass(void* device, Uint8* /*stream*/, int bytes) {
    auto& self = *static_cast<MixerAudioDevice*>(device);
    const bool silent = M().Mix_Playing(-1) == 0 && (M().Mix_PlayingMusic() == 0 || M().Mix_PausedMusic() != 0);
    self.sleep_->AfterPass(bytes / self.bytesPerFrame_, silent);
  }

  bool open_ = false;
  int bytesPerFrame_ = 1;
  int effectsVolume_ = MIX_MAX_VOLUME;
  int effectsPercent_ = 100;
  int musicPercent_ = 100;
  // The rules paused the song playing (SetSongPaused).
  bool songPaused_ = false;
  std::unique_ptr<MixerSleep> sleep_;
  Handle next_ = 1;
  Handle playing_ = 0;
  std::map<Handle, ChunkPtr> samples_;
  std::map<Handle, Song> songs_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudioDevice() { return std::make_unique<MixerAudioDevice>(); }

}  // namespace munchy::platform
