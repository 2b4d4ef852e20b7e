#include "platform/i_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// Frames per mixing buffer: 512 frames are 11.6 ms at 44.1 kHz, so an effect is heard within
// about two buffers of its event.
constexpr int kBufferFrames = 512;
constexpr int kOutputChannels = 2;

// Nothing else of SDL is in use in this program: once audio is down, its globals go too.
void ReleaseSdlAudio() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicFree {
  void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

struct Song {
  MusicPtr music;
  int volume = MIX_MAX_VOLUME;  // 0 to MIX_MAX_VOLUME
};

class MixerAudioDevice : public AudioDevice {
 public:
  ~MixerAudioDevice() override { Close(); }

  bool Open(int rate, int channels) override {
    if (open_) return true;
    // The window system owns the process: SDL must not swallow SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Trackers and MIDI; formats whose decoder is missing simply fail to load later.
    Mix_Init(MIX_INIT_MOD | MIX_INIT_MID);
    if (Mix_OpenAudio(rate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
      Mix_Quit();
      ReleaseSdlAudio();
      return false;
    }
    Mix_AllocateChannels(std::max(channels, 1));
    open_ = true;
    return true;
  }

  void Close() override {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    songs_.clear();
    samples_.clear();
    playing_ = 0;
    Mix_CloseAudio();
    Mix_Quit();
    ReleaseSdlAudio();
    open_ = false;
  }

  void SetEffectsVolume(int volume) override {
    if (open_) Mix_Volume(-1, std::clamp(volume, 0, MIX_MAX_VOLUME));
  }

  Handle LoadSample(const std::string& path) override {
    if (!open_) return 0;
    // The file is opened and closed here: the mixer's own loader loses its file handle when a
    // file is too short to carry a header.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return 0;
    ChunkPtr chunk(Mix_LoadWAV_RW(file, 0));
    SDL_RWclose(file);
    if (!chunk) return 0;
    Handle h = next_++;
    samples_.emplace(h, std::move(chunk));
    return h;
  }

  void PlaySample(Handle sample) override {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    // Any free channel; when all are busy the effect is dropped.
    Mix_PlayChannel(-1, it->second.get(), 0);
  }

  void FreeSample(Handle sample) override {
    // Freeing a chunk halts the channels that still play it.
    samples_.erase(sample);
  }

  Handle LoadSong(const std::string& path) override {
    if (!open_) return 0;
    MusicPtr music(Mix_LoadMUS(path.c_str()));
    if (!music) return 0;
    Handle h = next_++;
    songs_.emplace(h, Song{std::move(music), MIX_MAX_VOLUME});
    return h;
  }

  void SetSongVolume(Handle song, int volume) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    it->second.volume = std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255;
    if (playing_ == song) Mix_VolumeMusic(it->second.volume);
  }

  void PlaySong(Handle song) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    Mix_VolumeMusic(it->second.volume);
    if (Mix_PlayMusic(it->second.music.get(), -1) != 0) {
      playing_ = 0;
      return;
    }
    // A pause left over from an earlier song must not hold the new one.
    Mix_ResumeMusic();
    playing_ = song;
  }

  void StopAllSongs() override {
    if (!open_) return;
    Mix_HaltMusic();
    playing_ = 0;
  }

  void SetSongPaused(Handle song, bool paused) override {
    if (song == 0 || song != playing_) return;
    if (paused)
      Mix_PauseMusic();
    else
      Mix_ResumeMusic();
  }

  void FreeSong(Handle song) override {
    auto it = songs_.find(song);
    if (it == songs_.end()) return;
    if (playing_ == song) {
      Mix_HaltMusic();
      playing_ = 0;
    }
    songs_.erase(it);
  }

 private:
  bool open_ = false;
  Handle next_ = 1;
  Handle playing_ = 0;
  std::map<Handle, ChunkPtr> samples_;
  std::map<Handle, Song> songs_;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeMixerAudioDevice() { return std::make_unique<MixerAudioDevice>(); }
