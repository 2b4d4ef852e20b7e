#pragma once
// An AudioDevice that records every call, for headless tests of the sound module and of the
// transitions that make sounds. Calls are also appended to the shared Log when one is given,
// so their order against the window's calls can be checked.

#include <map>
#include <string>
#include <vector>

#include "platform/audio_device.h"

class RecordingAudio : public munchy::platform::AudioDevice {
 public:
  explicit RecordingAudio(std::vector<std::string>* log = nullptr) : log_(log) {}

  bool OpenSucceeds = true;
  bool IsOpen = false;
  std::vector<std::string> Calls;
  std::map<Handle, std::string> Loaded;  // handle -> path, while loaded
  std::vector<std::string> MissingFiles;  // paths whose loads fail

  bool Open(int rate, int channels) override {
    Note("Open " + std::to_string(rate) + " " + std::to_string(channels));
    IsOpen = OpenSucceeds;
    return OpenSucceeds;
  }
  void Close() override {
    Note("Close");
    IsOpen = false;
  }
  void SetEffectsVolume(int v) override { Note("EffectsVolume " + std::to_string(v)); }
  Handle LoadSample(const std::string& path) override { return Load("LoadSample", path); }
  void PlaySample(Handle h) override { Note("PlaySample " + Name(h)); }
  void FreeSample(Handle h) override { Free("FreeSample", h); }
  Handle LoadSong(const std::string& path) override { return Load("LoadSong", path); }
  void SetSongVolume(Handle h, int v) override { Note("SongVolume " + Name(h) + " " + std::to_string(v)); }
  void PlaySong(Handle h) override { Note("PlaySong " + Name(h)); }
  void StopAllSongs() override { Note("StopAllSongs"); }
  void SetSongPaused(Handle h, bool p) override { Note(std::string(p ? "PauseSong " : "ResumeSong ") + Name(h)); }
  void FreeSong(Handle h) override { Free("FreeSong", h); }
  void SetPlayerVolumes(int effects, int music) override {
    Note("PlayerVolumes " + std::to_string(effects) + " " + std::to_string(music));
  }

 private:
  std::vector<std::string>* log_;
  Handle next_ = 1;

  void Note(const std::string& s) {
    Calls.push_back(s);
    if (log_) log_->push_back("Audio " + s);
  }
  std::string Name(Handle h) const {
    auto it = Loaded.find(h);
    if (it == Loaded.end()) return h == 0 ? "none" : "freed#" + std::to_string(h);
    auto slash = it->second.find_last_of('/');
    return slash == std::string::npos ? it->second : it->second.substr(slash + 1);
  }
  Handle Load(const std::string& what, const std::string& path) {
    for (const auto& m : MissingFiles)
      if (m == path) {
        Note(what + " failed " + path);
        return 0;
      }
    Handle h = next_++;
    Loaded[h] = path;
    Note(what + " " + Name(h));
    return h;
  }
  void Free(const std::string& what, Handle h) {
    Note(what + " " + Name(h));
    Loaded.erase(h);
  }
};
