// Measures the sound module over the real mixer with SDL's disk audio driver, and prints:
//  1. the delay from PlaySoundEffect to the effect's first audible frame in the mixed stream;
//  2. the CPU time the process spends while a song plays, against an open device in silence.
//   sound_bench [SONG...]   (default: a generated module, the game's songs in audio/ beside the
//                            program, and modules from Debian's game data packages when present)
//
// The disk driver writes the stream at real-time pace, in bursts. A watcher thread notes the
// moment each burst reaches the file; the stream position at any instant is interpolated
// between bursts, so "now" in the stream is known when PlaySoundEffect is called.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/session.h"
#include "game/rules/sound.h"
#include "mixlab.h"
#include "platform/audio_device.h"
#include "quiet_host.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using Clock = std::chrono::steady_clock;

// Notes when each burst of the stream lands in the file.
class StreamWatch {
 public:
  explicit StreamWatch(std::string path) : path_(std::move(path)), thread_([this] { Loop(); }) {}
  ~StreamWatch() {
    stop_ = true;
    thread_.join();
  }
  // Stream frame at instant t, interpolated between the bursts around it; -1 if unknown.
  double FrameAt(Clock::time_point t) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 1; i < marks_.size(); ++i)
      if (marks_[i].first >= t) {
        const auto& [t0, f0] = marks_[i - 1];
        const auto& [t1, f1] = marks_[i];
        const double span = std::chrono::duration<double>(t1 - t0).count();
        const double into = std::chrono::duration<double>(t - t0).count();
        return f0 + (f1 - f0) * (span > 0 ? into / span : 0);
      }
    return -1;
  }

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::pair<Clock::time_point, long>> marks_;
  std::thread thread_;

  void Loop() {
    long last = -1;
    while (!stop_) {
      const long now = mixlab::WrittenFrames(path_);
      if (now != last) {
        std::lock_guard lock(mutex_);
        marks_.emplace_back(Clock::now(), now);
        last = now;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
};

void WaitFrames(const std::string& raw, long frames) {
  const long until = mixlab::WrittenFrames(raw) + frames;
  while (mixlab::WrittenFrames(raw) < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * double(v.size() - 1) + 0.5)];
}

void MeasureLatency(const std::string& dir, int trials) {
  const std::string raw = dir + "latency.raw";
  mixlab::UseDiskDriver(raw);
  auto device = MakeMixerAudioDevice();
  QuietHost host;
  Session session(host, device.get());
  session.folders.AudioDir = dir;
  mixlab::WriteSineWav(dir + "pickup.wav", 440, 0.05);
  InitSound(session);
  if (!session.sound.SoundAvailable) return;
  std::vector<Clock::time_point> calls;
  {
    StreamWatch watch(raw);
    WaitFrames(raw, mixlab::Frames(200));
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> jitter(0, 12000);  // microseconds: spread over a buffer
    for (int i = 0; i < trials; ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(jitter(rng)));
      calls.push_back(Clock::now());
      PlaySoundEffect(session, sfxPickup);
      WaitFrames(raw, mixlab::Frames(120));
    }
    WaitFrames(raw, mixlab::Frames(50));
    std::vector<double> delays;
    const auto heard = mixlab::ReadMono(raw);
    long searchFrom = 0;
    for (const auto& t : calls) {
      const double at = watch.FrameAt(t);
      const long onset = mixlab::FirstAudible(heard, searchFrom);
      if (at < 0 || onset < 0) continue;
      delays.push_back((onset - at) * 1000.0 / mixlab::kRate);
      searchFrom = onset + mixlab::Frames(80);  // past this effect's 50 ms
    }
    if (delays.empty()) return;
    std::printf("effect latency (PlaySoundEffect -> first audible frame), %zu trials:\n", delays.size());
    std::printf("  min %.1f ms  median %.1f ms  p90 %.1f ms  max %.1f ms  (target < 25 ms)\n",
                Percentile(delays, 0), Percentile(delays, 0.5), Percentile(delays, 0.9), Percentile(delays, 1));
  }
  CloseSound(session);
}

// CPU time of the whole process (mixer thread included) over `seconds` of stream.
double CpuPercent(const std::string& raw, double seconds) {
  const double before = CpuSeconds();
  const auto start = Clock::now();
  WaitFrames(raw, mixlab::Frames(seconds * 1000));
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  return 100.0 * (CpuSeconds() - before) / wall;
}

void MeasureMusicCpu(const std::string& dir, const std::vector<std::string>& songs, double seconds) {
  const std::string raw = dir + "cpu.raw";
  mixlab::UseDiskDriver(raw);
  auto device = MakeMixerAudioDevice();
  QuietHost host;
  Session session(host, device.get());
  InitSound(session);
  if (!session.sound.SoundAvailable) return;
  WaitFrames(raw, mixlab::Frames(200));
  std::printf("process CPU, %.0f s each (%% of one core):\n", seconds);
  const double idle = CpuPercent(raw, seconds);
  std::printf("  %-60s %5.2f %%\n", "device open, silent", idle);
  for (const auto& song : songs) {
    session.game.MusicFile = song;
    LoadMusic(session);
    if (session.sound.CurrentSong == 0) {
      std::printf("  %-60s not loaded\n", song.c_str());
      continue;
    }
    StartMusic(session);
    WaitFrames(raw, mixlab::Frames(200));
    const double busy = CpuPercent(raw, seconds);
    StopMusic(session);
    std::printf("  %-60s %5.2f %%  (music costs %+.2f %%)\n", song.c_str(), busy, busy - idle);
  }
  CloseSound(session);
}

std::string ProgramDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("./") : exe.parent_path().string() + "/";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = mixlab::MakeTempDir("soundbench");
  std::vector<std::string> songs;
  for (int i = 1; i < argc; ++i) songs.push_back(argv[i]);
  if (songs.empty()) {
    mixlab::WriteToneMod(dir + "tone.mod", {{0, 428}, {16, 214}, {32, 113}}, 6);
    songs.push_back(dir + "tone.mod");
    for (const char* name : {"worn_all.mod", "tune1.mod"})
      if (std::filesystem::exists(ProgramDir() + "audio/" + name)) songs.push_back(ProgramDir() + "audio/" + name);
    for (const char* path : {"/usr/share/games/tecnoballz/musics/tecnoballz.mod", "/usr/share/games/ceferino/music/menu.xm",
                             "/usr/share/games/pingus/data/music/pingus-1.it",
                             "/usr/share/games/pingus/data/music/gd-giirm.s3m",
                             "/usr/share/games/openttd/baseset/openmsx/chuggachugga.mid"})
      if (std::filesystem::exists(path)) songs.push_back(path);
  }
  MeasureLatency(dir, 30);
  MeasureMusicCpu(dir, songs, 3.0);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
