#pragma once
// Tools for listening to the mixer through SDL's disk audio driver: writing small sound and
// module files, pointing the driver at a raw output file, and measuring that file (level per
// window, level of one frequency, first audible frame). Used by the sound tests and benchmarks.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mixlab {

constexpr int kRate = 44100;

// Stream frames in a span of milliseconds.
constexpr long Frames(double ms) { return static_cast<long>(ms * kRate / 1000.0); }

// A mono 16-bit PCM wave file of a sine tone.
void WriteSineWav(const std::string& path, double freqHz, double seconds, double amplitude = 0.5);

// A four-channel ProTracker module with one looped sine instrument (32 samples a cycle, so
// period 428 sounds at about 259 Hz and period 113 at about 981 Hz). notes: (row, period) on
// channel 1 of its one pattern; the song runs at `speed` ticks a row (125 BPM) and loops.
void WriteToneMod(const std::string& path, const std::vector<std::pair<int, int>>& notes, int speed);
double ModToneHz(int period);

// Any bytes, for files that must not load.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A fresh private directory under the system's temporary directory, ending in "/".
std::string MakeTempDir(const std::string& tag);

// Routes SDL's audio to the disk driver writing raw s16le stereo at 44.1 kHz into path.
void UseDiskDriver(const std::string& path);

// Frames written so far to the raw file (0 when it does not exist yet).
long WrittenFrames(const std::string& path);

// The raw file, both channels averaged, scaled to -1..1.
std::vector<float> ReadMono(const std::string& path);

// Root mean square of frames [from, to), clipped to the stream.
double Rms(const std::vector<float>& s, long from, long to);
// Amplitude of the component at freqHz over frames [from, to) (Goertzel); a full-scale sine
// gives about 1.
double ToneLevel(const std::vector<float>& s, long from, long to, double freqHz);
// Largest RMS of any 10 ms window in [from, to).
double PeakWindowRms(const std::vector<float>& s, long from, long to);
// First frame at or after from whose magnitude exceeds threshold; -1 when none.
long FirstAudible(const std::vector<float>& s, long from, float threshold = 1e-3f);

}  // namespace mixlab
