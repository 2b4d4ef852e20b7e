// Renders sounds through the game's audio device into a raw stream file, with SDL's disk audio
// driver, to listen to and measure them:
//   sound_render OUT.raw SECONDS FILE...   (.wav files play as effects, anything else as a song)
// Prints, for each second of the stream, its RMS level in dBFS.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "mixlab.h"
#include "platform/audio_device.h"

using namespace munchy::platform;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUT.raw SECONDS FILE...\n", argv[0]);
    return 2;
  }
  const std::string out = argv[1];
  const double seconds = std::atof(argv[2]);
  mixlab::UseDiskDriver(out);
  auto device = MakeMixerAudioDevice();
  if (!device->Open(44100, 32)) {
    std::fprintf(stderr, "no audio device\n");
    return 1;
  }
  device->SetEffectsVolume(128);
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    const bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    AudioDevice::Handle h = wav ? device->LoadSample(path) : device->LoadSong(path);
    std::printf("%s: %s\n", path.c_str(), h ? "loaded" : "NOT LOADED");
    if (!h) continue;
    if (wav) {
      device->PlaySample(h);
    } else {
      device->SetSongVolume(h, 255);
      device->PlaySong(h);
    }
  }
  const long until = mixlab::Frames(seconds * 1000);
  while (mixlab::WrittenFrames(out) < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  device->Close();
  const auto heard = mixlab::ReadMono(out);
  for (long at = 0; at + mixlab::kRate <= static_cast<long>(heard.size()); at += mixlab::kRate) {
    const double rms = mixlab::Rms(heard, at, at + mixlab::kRate);
    std::printf("second %ld: %6.1f dBFS\n", at / mixlab::kRate + 1, rms > 0 ? 20 * std::log10(rms) : -999.0);
  }
  return 0;
}
