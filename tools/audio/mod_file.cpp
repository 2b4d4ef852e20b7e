/*
 * Turns a Module into the bytes of an "M.K." file and works out how long it plays. EncodeMod
 * checks title, counts and order list first, then appends header, patterns and sample data to one
 * byte vector. Samples and cells are checked as they are reached, and a broken limit throws
 * ModError, so no partial file is returned. PlaySeconds is independent of that path: it steps
 * through the order list row by row as a player would.
 */
#include "mod_file.h"

#include <algorithm>
#include <set>
#include <utility>

namespace munchy::tools::audio {

namespace {

// Indexed by note 0..35. A period is a clock divider, so it falls as the pitch rises and halves
// with an octave: C is 856, 428, 214.
constexpr std::array<std::uint16_t, kModNotes> kPeriods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  // octave 1
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  // octave 2
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,  // octave 3
};

constexpr double kPalClock = 7093789.2;
// The header holds a sample's length as a 16-bit count of two-byte words, which is also why
// lengths and loops must be even.
constexpr std::size_t kMaxSampleBytes = 2 * 65535;

void PutBigEndian16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Pads with zero bytes to a fixed width and would cut longer text, so titles and sample names are
// checked before they get here.
void PutText(std::vector<std::uint8_t>& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
  }
}

void CheckSample(const ModSample& s, std::size_t index) {
  const std::string which = "sample " + std::to_string(index + 1);
  if (s.name.size() > 22) throw ModError(which + ": name longer than 22 characters");
  if (s.data.size() % 2 != 0) throw ModError(which + ": odd length");
  if (s.data.size() > kMaxSampleBytes) throw ModError(which + ": longer than 131070 bytes");
  if (s.volume > 64) throw ModError(which + ": volume above 64");
  if (s.loopStart % 2 != 0 || s.loopLength % 2 != 0) throw ModError(which + ": odd loop");
  if (s.loopLength > 0 && s.loopStart + s.loopLength > s.data.size()) {
    throw ModError(which + ": loop runs past the end");
  }
}

// Packs a cell into four bytes, with the sample number split around the 12-bit period. Sample
// 0x12, period 428 (0x1AC), effect 0xC and param 0x20 give 11 AC 2C 20.
void EncodeCell(std::vector<std::uint8_t>& out, const ModCell& c, std::size_t sampleCount) {
  if (c.sample > sampleCount) throw ModError("a note names a missing sample");
  if (c.period > 0xFFF) throw ModError("period out of range");
  if (c.effect > 0xF) throw ModError("effect out of range");
  out.push_back(static_cast<std::uint8_t>((c.sample & 0xF0) | (c.period >> 8)));
  out.push_back(static_cast<std::uint8_t>(c.period & 0xFF));
  out.push_back(static_cast<std::uint8_t>(((c.sample & 0x0F) << 4) | c.effect));
  out.push_back(c.param);
}

}  // namespace

std::uint16_t NotePeriod(int note) {
  if (note < 0 || note >= kModNotes) throw ModError("note out of range");
  return kPeriods[static_cast<std::size_t>(note)];
}

// Period 428 gives 7093789.2 / 856, about 8287 Hz.
double PeriodRate(std::uint16_t period) { return kPalClock / (2.0 * period); }

std::vector<std::uint8_t> EncodeMod(const Module& module) {
  if (module.title.size() > 20) throw ModError("title longer than 20 characters");
  if (module.samples.size() > kModMaxSamples) throw ModError("more than 31 samples");
  if (module.order.empty() || module.order.size() > 128) throw ModError("order list needs 1..128 entries");
  if (module.patterns.empty() || module.patterns.size() > 100) throw ModError("needs 1..100 patterns");
  for (std::uint8_t p : module.order) {
    if (p >= module.patterns.size()) throw ModError("order list names a missing pattern");
  }
  // The format has no pattern count; a reader takes the highest order entry plus one. A pattern
  // beyond that would be read as sample data.
  const auto highest = *std::max_element(module.order.begin(), module.order.end());
  if (static_cast<std::size_t>(highest) + 1 != module.patterns.size()) {
    throw ModError("every pattern must be played: the file holds patterns up to the highest ordered");
  }

  std::vector<std::uint8_t> out;
  PutText(out, module.title, 20);
  // Unused slots are written too, because what follows sits at fixed offsets: 20 + 31 * 30 + 2 +
  // 128 + 4 = 1084 bytes of header.
  for (std::size_t i = 0; i < kModMaxSamples; ++i) {
    if (i < module.samples.size()) {
      const ModSample& s = module.samples[i];
      CheckSample(s, i);
      PutText(out, s.name, 22);
      PutBigEndian16(out, s.data.size() / 2);
      out.push_back(0);  // finetune
      out.push_back(s.volume);
      // A loop length of one word is the format's way to say that a sample plays once.
      PutBigEndian16(out, s.loopLength > 0 ? s.loopStart / 2 : 0);
      PutBigEndian16(out, s.loopLength > 0 ? s.loopLength / 2 : 1);
    } else {
      PutText(out, "", 22);
      PutBigEndian16(out, 0);
      out.push_back(0);
      out.push_back(0);
      PutBigEndian16(out, 0);
      PutBigEndian16(out, 1);
    }
  }
  out.push_back(static_cast<std::uint8_t>(module.order.size()));
  out.push_back(127);  // restart byte, as ProTracker writes it
  for (std::size_t i = 0; i < 128; ++i) {
    out.push_back(i < module.order.size() ? module.order[i] : 0);
  }
  PutText(out, "M.K.", 4);

  for (const ModPattern& p : module.patterns) {
    for (const ModRow& row : p.rows) {
      for (const ModCell& cell : row) EncodeCell(out, cell, module.samples.size());
    }
  }
  for (const ModSample& s : module.samples) {
    for (std::int8_t v : s.data) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

double PlaySeconds(const Module& module) {
  int speed = 6;
  int tempo = 125;
  double seconds = 0.0;
  std::set<std::pair<std::size_t, int>> played;
  std::size_t pos = 0;
  int row = 0;
  while (pos < module.order.size()) {
    // Coming back to a position and row already counted means the song loops; without this the
    // walk would not end.
    if (!played.insert({pos, row}).second) break;
    // The order list is unchecked here, so at() throws std::out_of_range for a missing pattern.
    const ModPattern& pattern = module.patterns.at(module.order[pos]);
    int breakRow = -1;
    int jumpPos = -1;
    for (const ModCell& c : pattern.rows[static_cast<std::size_t>(row)]) {
      // One effect sets both values: 1..31 is the speed, 32 and up the tempo, and 0 is ignored.
      // The change counts from this very row, as its time is added below.
      if (c.effect == kFxSetSpeed && c.param > 0) {
        if (c.param < 32) {
          speed = c.param;
        } else {
          tempo = c.param;
        }
      } else if (c.effect == kFxPatternBreak) {
        // The parameter is two decimal digits, not a hex number: 0x16 means row 16.
        breakRow = (c.param >> 4) * 10 + (c.param & 0x0F);
        if (breakRow >= kModRows) breakRow = 0;
      } else if (c.effect == kFxPositionJump) {
        jumpPos = c.param;
      }
    }
    seconds += speed * 2.5 / tempo;
    // With both effects in a row, the jump picks the position and the break picks the row. A jump
    // past the order list ends the pass.
    if (jumpPos >= 0) {
      pos = static_cast<std::size_t>(jumpPos);
      row = breakRow >= 0 ? breakRow : 0;
    } else if (breakRow >= 0) {
      ++pos;
      row = breakRow;
    } else if (++row == kModRows) {
      ++pos;
      row = 0;
    }
  }
  return seconds;
}

}  // namespace munchy::tools::audio
