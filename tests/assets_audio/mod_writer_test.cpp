// The module writer and the tune compiler on tiny tunes: notes, periods, chords, speed and
// tempo, pattern breaks, byte layout, playing time, and the mistakes a tune can hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mod_file.h"
#include "tune_text.h"

namespace audio = munchy::tools::audio;

namespace {

using audio::CompileTune;
using audio::EncodeMod;
using audio::Module;
using audio::ModCell;
using audio::ModError;
using audio::NotePeriod;
using audio::PlaySeconds;
using audio::TuneError;

// Notes count semitones from 0 for C-1, twelve to an octave, so A-2 is 12 + 9 = 21. The valid
// range ends at 35, and a note on either side of it must throw.
TEST(NotePeriod, FollowsTheAmigaTable) {
  const struct { int note; int period; const char* name; } cases[] = {
      {0, 856, "C-1"}, {9, 508, "A-1"}, {12, 428, "C-2"}, {21, 254, "A-2"},
      {24, 214, "C-3"}, {33, 127, "A-3"}, {35, 113, "B-3"},
  };
  for (const auto& c : cases) EXPECT_EQ(NotePeriod(c.note), c.period) << c.name;
  EXPECT_THROW(NotePeriod(-1), ModError);
  EXPECT_THROW(NotePeriod(36), ModError);
  // Each semitone is close to the twelfth root of two below the one beneath it.
  for (int n = 1; n < 36; ++n) EXPECT_NEAR(double(NotePeriod(n - 1)) / NotePeriod(n), 1.0595, 0.004) << n;
}

// Each channel line fills the same four rows: "A4:2 C5M:2" is a note and a major chord of two rows
// each. The pattern is ordered twice, which doubles the playing time but must not store it twice.
const char* const kTiny = R"(title Tiny
speed 4
tempo 140
bar 4
instrument lead square 40
instrument bass tribass 50
instrument kick kick 60
drum k kick
pattern A
1 lead | A4:2 C5M:2 |
2 bass | A2 . - . |
3 -    | k k@20 . . |
order A A
)";

// Looks in the first pattern, the one these tunes have, and returns a copy, so a case can compare
// it with a whole expected cell.
ModCell Cell(const Module& m, int row, int channel) {
  return m.patterns[0].rows[std::size_t(row)][std::size_t(channel)];
}

TEST(CompileTune, PlacesNotesChordsDrumsAndTempo) {
  const Module m = CompileTune(kTiny);
  EXPECT_EQ(m.title, "Tiny");
  ASSERT_EQ(m.samples.size(), 3u);
  EXPECT_EQ(m.samples[0].volume, 40);
  EXPECT_EQ(m.samples[2].name, "kick");
  ASSERT_EQ(m.patterns.size(), 1u);
  EXPECT_EQ(m.order, (std::vector<std::uint8_t>{0, 0}));

  // A cell is written as sample, period, effect, parameter. Samples count from 1, so 0 means that
  // none is named, and {} is an entirely empty cell.
  const struct { int row, channel; ModCell cell; const char* what; } cases[] = {
      {0, 0, {1, 254, 0xF, 4}, "A4 on the lead (lowest note C3, so A-2), speed in the first free column"},
      {1, 0, {}, "held"},
      {2, 0, {1, 214, 0x0, 0x47}, "C5 major: C-3 with an arpeggio of 4 and 7"},
      {3, 0, {0, 0, 0x0, 0x47}, "the chord goes on arpeggiating"},
      {0, 1, {2, 508, 0xF, 140}, "A2 on the bass (lowest note C2, so A-1), tempo in the next free column"},
      {2, 1, {0, 0, 0xC, 0}, "a rest silences the channel"},
      {3, 1, {0, 0, 0xD, 0}, "a four-row pattern breaks on its last row, in a free column"},
      {0, 2, {3, 214, 0, 0}, "a drum hits its instrument at its own note"},
      {1, 2, {3, 214, 0xC, 20}, "a drum at volume 20"},
      {0, 3, {}, "nothing on the unused channel"},
  };
  for (const auto& c : cases) EXPECT_EQ(Cell(m, c.row, c.channel), c.cell) << c.what;
  // A tick lasts 2.5 / tempo seconds. Two passes of 4 rows at 4 ticks a row make 32 ticks, at
  // tempo 140 about 0.571 s.
  EXPECT_DOUBLE_EQ(PlaySeconds(m), 2 * 4 * 4 * 2.5 / 140);
}

TEST(CompileTune, LengthsModifiersAndRiffs) {
  const Module m = CompileTune(R"(title T
bar 8
instrument lead square+ 40
riff up C4 E4 G4 C5
pattern A
1 lead | *up*2 | B4:4~ D5:4> |
order A
)");
  // The riff's four notes played twice fill rows 0 to 7, B4 with vibrato rows 8 to 11, and the
  // fading D5 rows 12 to 15. With C4 as note 0, B4 is note 11 and D5 note 14.
  const auto& rows = m.patterns[0].rows;
  EXPECT_EQ(rows[0][0].period, NotePeriod(0)) << "square+ starts at C4";
  EXPECT_EQ(rows[4][0].period, NotePeriod(0)) << "the riff repeats";
  EXPECT_EQ(rows[8][0].period, NotePeriod(11));
  EXPECT_EQ(rows[8][0].effect, 0) << "vibrato starts after the note";
  EXPECT_EQ(rows[9][0].effect, 0x4);
  EXPECT_EQ(rows[11][0].effect, 0x4);
  EXPECT_EQ(rows[12][0].period, NotePeriod(14));
  EXPECT_EQ(rows[13][0].effect, 0xA);
  EXPECT_EQ(rows[13][0].param, 0x01) << "a fade slides the volume down";
  // Sixteen rows are fewer than 64, so the last one needs a pattern break. Channel 1 already uses
  // its effect column there for the volume slide.
  EXPECT_EQ(rows[15][1].effect, 0xD) << "the fading lead leaves the break to channel 2";
}

TEST(CompileTune, ReportsMistakesWithTheirLine) {
  const std::string head = "title T\nbar 4\ninstrument lead square 40\ninstrument kick kick 60\ndrum k kick\n";
  // The last two cases differ in where the lack of a column shows. With 64 rows no break is needed
  // and the order line, 11, is blamed; with four rows the break finds no place and the pattern
  // line, 6, is blamed.
  const struct { std::string body; int line; const char* says; } cases[] = {
      {"pattern A\n1 lead | C4 C4 C4 |\norder A\n", 7, "not a multiple of 4"},
      {"pattern A\n1 lead | C2:4 |\norder A\n", 7, "out of the range"},
      {"pattern A\n1 lead | C6:4 |\norder A\n", 7, "out of the range"},
      {"pattern A\n1 lead | A5M:4 |\norder A\n", 7, "out of the range"},
      {"pattern A\n1 lead | C4:4 |\n2 lead | C4:8 |\norder A\n", 6, "different lengths"},
      {"pattern A\n1 lead | *nope |\norder A\n", 7, "unknown riff"},
      {"pattern A\n1 lead | C4:4 |\npattern B\n1 lead | C4:4 |\norder A\n", 8, "never played"},
      {"pattern A\n1 lead | C4@70:4 |\norder A\n", 7, "volume"},
      {"pattern A\n1 lead | C4M@20:4 |\norder A\n", 7, "chord"},
      {"pattern A\n1 lead | x:4 |\norder A\n", 7, "unknown drum"},
      {"pattern A\n1 kick | C4:4 |\norder A\n", 7, "drum"},
      {"pattern A\n1 lead | C4:64 C4:4 |\norder A\n", 7, "past 64 rows"},
      {"pattern A\n1 lead | H4:4 |\norder A\n", 7, "cannot read"},
      {"pattern A\n1 lead | C4:4 |\norder B\n", 8, "unknown pattern"},
      {"instrument x flugelhorn 40\n", 6, "unknown voice"},
      {"pattern A\n1 lead | C4M:64 |\n2 lead | C4M:64 |\n3 lead | C4M:64 |\n4 lead | C4M:64 |\norder A\n", 11, "no free effect column"},
      {"pattern A\n1 lead | C4M:4 |\n2 lead | C4M:4 |\n3 lead | C4M:4 |\n4 lead | C4M:4 |\norder A\n", 6, "no free effect column"},
  };
  for (const auto& c : cases) {
    try {
      CompileTune(head + c.body);
      // Reached when the compiler took the faulty tune. The failure is recorded without ending the
      // test, so the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const TuneError& e) {
      const std::string what = e.what();
      EXPECT_EQ(what.rfind("line " + std::to_string(c.line) + ":", 0), 0u) << what;
      EXPECT_NE(what.find(c.says), std::string::npos) << what;
    }
  }
}

// The module that the tests below alter: one sample of 64 bytes, then volume, loop start and loop
// length, and two empty patterns. Both are in the order, because EncodeMod refuses a pattern that
// is not.
Module TwoPatterns() {
  Module m;
  m.title = "x";
  m.samples.push_back({"s", std::vector<std::int8_t>(64, 10), 64, 0, 0});
  m.patterns.resize(2);
  m.order = {0, 1};
  return m;
}

TEST(PlaySeconds, FollowsSpeedTempoBreaksAndJumps) {
  // Without any effect a row takes 6 ticks at tempo 125, which is 6 * 2.5 / 125 = 0.12 s.
  const double row6at125 = 6 * 2.5 / 125;
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(Module&);
    double seconds;
  };
  // A break ends its pattern after its own row: on row 31 it leaves 32 + 64 = 96 rows. Its
  // parameter is read as decimal digits, so 0x16 enters the next pattern at row 16 and leaves 48
  // rows. The jump on row 7 of the second pattern ends the pass after 64 + 8 = 72 rows.
  const Case cases[] = {
      {"two full patterns", [](Module&) {}, 128 * row6at125},
      {"a break after row 31", [](Module& m) { m.patterns[0].rows[31][2] = {0, 0, 0xD, 0x00}; }, 96 * row6at125},
      {"a break into row 16 of the next", [](Module& m) { m.patterns[0].rows[63][0] = {0, 0, 0xD, 0x16}; },
       (64 + 48) * row6at125},
      {"speed 3 from the start", [](Module& m) { m.patterns[0].rows[0][0] = {0, 0, 0xF, 3}; }, 128 * 3 * 2.5 / 125},
      {"tempo 250 halfway", [](Module& m) { m.patterns[1].rows[0][3] = {0, 0, 0xF, 250}; },
       64 * row6at125 + 64 * 6 * 2.5 / 250},
      {"a jump back to the start ends the pass", [](Module& m) { m.patterns[1].rows[7][1] = {0, 0, 0xB, 0}; },
       72 * row6at125},
  };
  for (const Case& c : cases) {
    // Each case starts from a new module, so one edit cannot affect the next.
    Module m = TwoPatterns();
    c.edit(m);
    EXPECT_NEAR(PlaySeconds(m), c.seconds, 1e-9) << c.what;
  }
}

TEST(EncodeMod, LaysOutHeaderCellsAndSamples) {
  Module m = TwoPatterns();
  m.title = "Song";
  // Seventeen samples are needed because the cell below names sample 17, the lowest range of
  // numbers that no longer fits in one nibble. The sixteen after the first have two bytes each,
  // which gives the 16 * 2 in the size.
  m.samples.resize(17, {"pad", {0, 0}, 64, 0, 0});
  m.samples[0] = {"loop", std::vector<std::int8_t>(100, -3), 48, 20, 64};
  m.patterns[1].rows[5][2] = {17, 428, 0xC, 0x20};
  m.order = {1, 0, 1};
  const auto b = EncodeMod(m);
  ASSERT_EQ(b.size(), 1084u + 2 * 1024u + 100 + 16 * 2);
  // The length is passed so that the zero byte after the title is part of the comparison.
  EXPECT_EQ(std::string(b.begin(), b.begin() + 5), std::string("Song\0", 5));
  EXPECT_EQ(std::string(b.begin() + 20, b.begin() + 24), "loop");
  // The eight bytes after the 22-byte sample name: length, finetune, volume, loop start and loop
  // length. 100, 20 and 64 bytes become 50, 10 and 32 words.
  const std::vector<std::uint8_t> header0(b.begin() + 42, b.begin() + 50);
  EXPECT_EQ(header0, (std::vector<std::uint8_t>{0, 50, 0, 48, 0, 10, 0, 32})) << "lengths in words, big-endian";
  // Slot 20, counted from 0, lies beyond the seventeen samples in use.
  const std::vector<std::uint8_t> unused(b.begin() + 20 + 30 * 20 + 22, b.begin() + 20 + 30 * 20 + 30);
  EXPECT_EQ(unused, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 1})) << "an empty slot loops one word";
  EXPECT_EQ(b[950], 3);
  EXPECT_EQ(b[952], 1);
  EXPECT_EQ(b[953], 0);
  EXPECT_EQ(b[954], 1);
  EXPECT_EQ(std::string(b.begin() + 1080, b.begin() + 1084), "M.K.");
  // Skips the header and the first pattern. Row 5, channel 2 is cell 5 * 4 + 2 = 22, so it starts
  // 88 bytes into the second pattern.
  const std::size_t cell = 1084 + 1024 + (5 * 4 + 2) * 4;
  const std::vector<std::uint8_t> bytes(b.begin() + long(cell), b.begin() + long(cell) + 4);
  // 17 is 0x11 and 428 is 0x1AC. The first byte joins the sample's high nibble with the period's
  // top digit, and the third joins the sample's low nibble with effect C.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x11, 0xAC, 0x1C, 0x20})) << "sample 17 splits over two nibbles";
  EXPECT_EQ(b[1084 + 2048], std::uint8_t(-3)) << "sample data follows the patterns";
}

TEST(EncodeMod, RefusesWhatAPlayerCouldNotRead) {
  // Each edit breaks one rule of the small module. The loop case ends at 40 + 32 = 72, past the 64
  // bytes of data, and the added order entry 2 is one past the last pattern.
  const struct { const char* what; void (*edit)(Module&); } cases[] = {
      {"odd sample length", [](Module& m) { m.samples[0].data.push_back(0); }},
      {"loop past the end", [](Module& m) { m.samples[0].loopStart = 40, m.samples[0].loopLength = 32; }},
      {"volume above 64", [](Module& m) { m.samples[0].volume = 65; }},
      {"order names a missing pattern", [](Module& m) { m.order.push_back(2); }},
      {"a pattern never ordered", [](Module& m) { m.order = {0}; }},
      {"title too long", [](Module& m) { m.title = std::string(21, 'x'); }},
      {"a note names a missing sample", [](Module& m) { m.patterns[0].rows[0][0] = {2, 428, 0, 0}; }},
      {"empty order", [](Module& m) { m.order.clear(); }},
  };
  for (const auto& c : cases) {
    Module m = TwoPatterns();
    c.edit(m);
    EXPECT_THROW(EncodeMod(m), ModError) << c.what;
  }
}

}  // namespace
