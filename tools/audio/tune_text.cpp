/*
 * Compiles a tune written as text into a Module. Compile goes through the text line by line, and
 * ReadLine stores settings, instruments, drums, riffs and channel lines without turning steps into
 * cells. After that the order list decides which patterns Build makes: WriteChannel expands riffs,
 * parses steps and fills cells, and PutGlobal finds room for pattern breaks, speed and tempo. The
 * samples come last, in the order of the instruments, because cells refer to them by number.
 * Errors found here go through Fail, which throws TuneError with the line number.
 */
#include "tune_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "voices.h"

namespace munchy::tools::audio {

namespace {

struct Instrument {
  std::string name;
  const Voice* voice = nullptr;
  int volume = 64;
};

struct Token {
  std::string text;
  int line = 0;
};

struct ChannelLine {
  int channel = 0;  // 0..3
  std::string instrument;
  std::vector<Token> tokens;
};

struct PatternText {
  std::string name;
  int line = 0;
  std::vector<ChannelLine> lines;
};

struct Step {
  enum Kind { kNote, kDrum, kHold, kCut } kind = kHold;
  int midi = 0;
  int arpeggio = 0;  // x<<4 | y, or 0
  char drum = 0;
  int rows = 1;
  // -1 means no volume was given, since 0 is a volume a step may ask for.
  int volume = -1;
  bool vibrato = false;
  bool fade = false;
};

[[noreturn]] void Fail(int line, const std::string& what) {
  throw TuneError("line " + std::to_string(line) + ": " + what);
}

// Accepts one to four digits and nothing else, so a sign is refused and std::stoi cannot overflow.
// The range is left to the caller.
int ParseCount(const std::string& digits, int line, const std::string& what) {
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
    Fail(line, "bad " + what + " '" + digits + "'");
  }
  return std::stoi(digits);
}

// The two hex digits are the semitones above the root that the arpeggio adds: m is 0x37, a minor
// third (3) and a fifth (7). Case matters, as M7 is 0x4B and m7 is 0x3A.
const std::map<std::string, int>& ChordShapes() {
  static const std::map<std::string, int> shapes = {
      {"M", 0x47}, {"m", 0x37}, {"7", 0x4A}, {"m7", 0x3A}, {"d", 0x36}, {"s", 0x57}, {"5", 0x7C}, {"M7", 0x4B},
  };
  return shapes;
}

// C4m7:8 gives semitone 0 and octave 4, so midi 12 * 5 + 0 = 60; the text up to the first mark,
// m7, gives arpeggio 0x3A, and :8 gives 8 rows. The octave is one digit, so a 7 after it is a
// chord. Bb3 is 11 - 1 = 10 in octave 3, midi 58.
Step ParseStep(const std::string& text, int line) {
  Step step;
  std::size_t i = 0;
  const char first = text[0];
  if (first >= 'A' && first <= 'G') {
    static const std::array<int, 7> semis = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone = semis[static_cast<std::size_t>(first - 'A')];
    i = 1;
    if (i < text.size() && (text[i] == '#' || text[i] == 'b')) {
      semitone += text[i] == '#' ? 1 : -1;
      ++i;
    }
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
      Fail(line, "note without octave: " + text);
    const int octave = text[i] - '0';
    ++i;
    step.kind = Step::kNote;
    step.midi = 12 * (octave + 1) + semitone;
    std::size_t shapeEnd = i;
    while (shapeEnd < text.size() && std::string(":@~>").find(text[shapeEnd]) == std::string::npos) ++shapeEnd;
    const std::string shape = text.substr(i, shapeEnd - i);
    if (!shape.empty()) {
      const auto found = ChordShapes().find(shape);
      if (found == ChordShapes().end()) Fail(line, "unknown chord '" + shape + "' in " + text);
      step.arpeggio = found->second;
    }
    i = shapeEnd;
  } else if (first >= 'a' && first <= 'z') {
    step.kind = Step::kDrum;
    step.drum = first;
    i = 1;
  } else if (first == '.') {
    step.kind = Step::kHold;
    i = 1;
  } else if (first == '-') {
    step.kind = Step::kCut;
    i = 1;
  } else {
    Fail(line, "cannot read step '" + text + "'");
  }
  while (i < text.size()) {
    const char mark = text[i++];
    if (mark == '~') {
      step.vibrato = true;
    } else if (mark == '>') {
      step.fade = true;
    } else if (mark == ':' || mark == '@') {
      std::size_t end = i;
      while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
      const int value = ParseCount(text.substr(i, end - i), line, mark == ':' ? "length" : "volume");
      i = end;
      if (mark == ':') {
        if (value < 1 || value > 64) Fail(line, "length out of 1..64 in " + text);
        step.rows = value;
      } else {
        if (value > 64) Fail(line, "volume above 64 in " + text);
        step.volume = value;
      }
    } else {
      Fail(line, "cannot read step '" + text + "'");
    }
  }
  // A cell holds one effect. Vibrato and fade both want the rows after the first, and a chord
  // fills every row of its step, so these pairs would overwrite each other.
  if (step.vibrato && step.fade) Fail(line, "vibrato and fade together in " + text);
  if (step.arpeggio && (step.volume >= 0 || step.vibrato || step.fade))
    Fail(line, "a chord takes no volume, vibrato or fade: " + text);
  if ((step.kind == Step::kHold || step.kind == Step::kCut) && (step.volume >= 0 || step.vibrato || step.fade)) {
    Fail(line, "a rest takes only a length: " + text);
  }
  return step;
}

class Compiler {
 public:
  Module Compile(const std::string& text);

 private:
  void ReadLine(const std::vector<std::string>& words, int line);
  void ExpandInto(const std::vector<Token>& tokens, std::vector<Token>& out, int depth);
  ModPattern Build(const PatternText& text);
  void WriteChannel(ModPattern& pattern, const ChannelLine& line, int& rows);
  int InstrumentIndex(const std::string& name, int line) const;
  static void PutGlobal(ModPattern& pattern, int row, std::uint8_t effect, std::uint8_t param, int line);

  Module module_;
  std::vector<Instrument> instruments_;
  std::map<char, std::string> drums_;
  std::map<std::string, std::vector<Token>> riffs_;
  std::vector<PatternText> patterns_;
  std::vector<std::string> order_;
  int orderLine_ = 0;
  // The last speed, tempo and bar in the text count for the whole tune, because patterns are built
  // after reading ends.
  int speed_ = 6;
  int tempo_ = 125;
  int bar_ = 16;
};

// An instrument must be defined before a drum or channel line names it, since those look it up at
// once. Riffs and drum letters are looked up when a pattern is built, so they may come later in
// the text, and a second definition replaces the first.
void Compiler::ReadLine(const std::vector<std::string>& words, int line) {
  const std::string& key = words[0];
  const auto need = [&](std::size_t count) {
    if (words.size() != count) Fail(line, key + " takes " + std::to_string(count - 1) + " value(s)");
  };
  if (key == "title") {
    return;  // read from the raw line by Compile
  } else if (key == "speed") {
    need(2);
    speed_ = ParseCount(words[1], line, "speed");
    if (speed_ < 1 || speed_ > 31) Fail(line, "speed out of 1..31");
  } else if (key == "tempo") {
    need(2);
    tempo_ = ParseCount(words[1], line, "tempo");
    if (tempo_ < 32 || tempo_ > 255) Fail(line, "tempo out of 32..255");
  } else if (key == "bar") {
    need(2);
    bar_ = ParseCount(words[1], line, "bar");
    if (bar_ < 1 || bar_ > 64) Fail(line, "bar out of 1..64");
  } else if (key == "instrument") {
    need(4);
    Instrument instrument{words[1], FindVoice(words[2]), ParseCount(words[3], line, "volume")};
    if (!instrument.voice) Fail(line, "unknown voice " + words[2]);
    if (instrument.volume > 64) Fail(line, "volume above 64");
    for (const Instrument& other : instruments_) {
      if (other.name == instrument.name) Fail(line, "instrument " + instrument.name + " named twice");
    }
    if (instruments_.size() == kModMaxSamples) Fail(line, "more than 31 instruments");
    instruments_.push_back(instrument);
  } else if (key == "drum") {
    need(3);
    if (words[1].size() != 1 || words[1][0] < 'a' || words[1][0] > 'z') Fail(line, "a drum is one lowercase letter");
    const int index = InstrumentIndex(words[2], line);
    if (instruments_[static_cast<std::size_t>(index)].voice->hitNote < 0) Fail(line, words[2] + " is not a drum");
    drums_[words[1][0]] = words[2];
  } else if (key == "riff") {
    if (words.size() < 3) Fail(line, "a riff needs a name and steps");
    std::vector<Token> tokens;
    for (std::size_t i = 2; i < words.size(); ++i) tokens.push_back({words[i], line});
    riffs_[words[1]] = tokens;
  } else if (key == "pattern") {
    need(2);
    for (const PatternText& p : patterns_) {
      if (p.name == words[1]) Fail(line, "pattern " + words[1] + " defined twice");
    }
    patterns_.push_back({words[1], line, {}});
  } else if (key == "order") {
    if (words.size() < 2) Fail(line, "order names no pattern");
    order_.assign(words.begin() + 1, words.end());
    orderLine_ = line;
  } else if (key.size() == 1 && key[0] >= '1' && key[0] <= '4') {
    if (patterns_.empty()) Fail(line, "channel line outside a pattern");
    if (words.size() < 2) Fail(line, "channel line without an instrument");
    ChannelLine channel{key[0] - '1', words[1], {}};
    if (channel.instrument != "-") InstrumentIndex(channel.instrument, line);
    for (std::size_t i = 2; i < words.size(); ++i) channel.tokens.push_back({words[i], line});
    patterns_.back().lines.push_back(channel);
  } else {
    Fail(line, "unknown statement " + key);
  }
}

int Compiler::InstrumentIndex(const std::string& name, int line) const {
  for (std::size_t i = 0; i < instruments_.size(); ++i) {
    if (instruments_[i].name == name) return static_cast<int>(i);
  }
  Fail(line, "unknown instrument " + name);
}

// *lead*3 splits at the second star into riff lead and 3 repeats; without a count it is 1, and 0
// adds nothing. Riffs may hold riffs, and bar signs pass through as ordinary tokens. The depth
// limit stops a riff that names itself, which would otherwise recurse without end.
void Compiler::ExpandInto(const std::vector<Token>& tokens, std::vector<Token>& out, int depth) {
  for (const Token& t : tokens) {
    if (t.text[0] != '*') {
      out.push_back(t);
      continue;
    }
    if (depth > 8) Fail(t.line, "riffs nested too deep");
    std::string name = t.text.substr(1);
    int times = 1;
    if (const auto star = name.find('*'); star != std::string::npos) {
      times = ParseCount(name.substr(star + 1), t.line, "repeat count");
      name.resize(star);
    }
    const auto riff = riffs_.find(name);
    if (riff == riffs_.end()) Fail(t.line, "unknown riff " + name);
    for (int n = 0; n < times; ++n) ExpandInto(riff->second, out, depth + 1);
  }
}

// rows comes in as the row where this channel's earlier lines in the pattern ended and goes out as
// the new end, so several lines for one channel follow on from each other.
void Compiler::WriteChannel(ModPattern& pattern, const ChannelLine& line, int& rows) {
  std::vector<Token> tokens;
  ExpandInto(line.tokens, tokens, 0);
  const int lineNo = line.tokens.empty() ? 0 : line.tokens.front().line;
  const int own = line.instrument == "-" ? -1 : InstrumentIndex(line.instrument, lineNo);
  int row = rows;
  int barStart = row;
  const auto closeBar = [&](int at) {
    // Counts from the last bar sign, or from the start of the line. With bar 16, 16 or 32 rows
    // pass and 12 fail; 0 passes too, so a sign at the start or end of a line does no harm.
    if ((row - barStart) % bar_ != 0) {
      Fail(at, "a bar of channel " + std::to_string(line.channel + 1) + " holds " + std::to_string(row - barStart) +
                   " rows, not a multiple of " + std::to_string(bar_));
    }
    barStart = row;
  };
  for (const Token& t : tokens) {
    if (t.text == "|") {
      closeBar(t.line);
      continue;
    }
    const Step step = ParseStep(t.text, t.line);
    // Must come before cellAt: a step lasts at least one row, so passing this keeps the rows
    // written below inside the 64.
    if (row + step.rows > kModRows) Fail(t.line, "channel " + std::to_string(line.channel + 1) + " runs past 64 rows");
    auto cellAt = [&](int r) -> ModCell& {
      return pattern.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(line.channel)];
    };
    ModCell& first = cellAt(row);
    if (step.kind == Step::kNote || step.kind == Step::kDrum) {
      int index = own;
      int note = 0;
      if (step.kind == Step::kDrum) {
        const auto drum = drums_.find(step.drum);
        if (drum == drums_.end()) Fail(t.line, std::string("unknown drum ") + step.drum);
        index = InstrumentIndex(drum->second, t.line);
        note = instruments_[static_cast<std::size_t>(index)].voice->hitNote;
      } else {
        if (index < 0) Fail(t.line, "a note on a channel line without an instrument");
        const Voice& voice = *instruments_[static_cast<std::size_t>(index)].voice;
        if (voice.lowestMidi < 0) Fail(t.line, "a note played on drum " + line.instrument);
        // A voice's lowest midi note becomes module note 0. The highest chord tone has to fit as
        // well: note 30 with shape m reaches 30 + 7 = 37, beyond the last note, 35.
        note = step.midi - voice.lowestMidi;
        const int top = note + std::max(step.arpeggio >> 4, step.arpeggio & 0x0F);
        if (note < 0 || top >= kModNotes) Fail(t.line, t.text + " is out of the range of " + line.instrument);
      }
      first.sample = static_cast<std::uint8_t>(index + 1);
      first.period = NotePeriod(note);
      if (step.volume >= 0) {
        first.effect = kFxSetVolume;
        first.param = static_cast<std::uint8_t>(step.volume);
      }
      // A volume takes the first row's effect, so vibrato and fade start on the second and do
      // nothing in a one-row step. A chord repeats its effect on each row because an arpeggio
      // lasts only for the row that carries it.
      for (int r = 0; r < step.rows; ++r) {
        ModCell& cell = cellAt(row + r);
        if (step.arpeggio) {
          cell.effect = kFxArpeggio;
          cell.param = static_cast<std::uint8_t>(step.arpeggio);
        } else if (r > 0 && step.vibrato) {
          cell.effect = kFxVibrato;
          cell.param = 0x34;
        } else if (r > 0 && step.fade) {
          cell.effect = kFxVolumeSlide;
          cell.param = 0x01;
        }
      }
    } else if (step.kind == Step::kCut) {
      // Silences the channel by volume, with no new note. A hold writes nothing, so the note
      // before it is left to sound on.
      first.effect = kFxSetVolume;
      first.param = 0;
    }
    row += step.rows;
  }
  closeBar(lineNo);
  rows = row;
}

// Speed, tempo and pattern break act on the whole module whichever channel carries them, so the
// first free effect column will do. Chords on all four channels would leave none in that row, and
// the tune is refused.
void Compiler::PutGlobal(ModPattern& pattern, int row, std::uint8_t effect, std::uint8_t param, int line) {
  for (ModCell& cell : pattern.rows[static_cast<std::size_t>(row)]) {
    if (!cell.HasEffect()) {
      cell.effect = effect;
      cell.param = param;
      return;
    }
  }
  Fail(line, "row " + std::to_string(row) + " has no free effect column for speed, tempo or pattern break");
}

ModPattern Compiler::Build(const PatternText& text) {
  ModPattern pattern;
  std::array<int, kModChannels> rows{};
  std::array<bool, kModChannels> used{};
  for (const ChannelLine& line : text.lines) {
    const auto ch = static_cast<std::size_t>(line.channel);
    WriteChannel(pattern, line, rows[ch]);
    used[ch] = true;
  }
  int length = 0;
  for (std::size_t ch = 0; ch < rows.size(); ++ch) {
    if (!used[ch]) continue;
    if (length != 0 && rows[ch] != length) {
      Fail(text.line, "pattern " + text.name + ": channels of different lengths (" + std::to_string(length) + " and " +
                          std::to_string(rows[ch]) + " rows)");
    }
    length = rows[ch];
  }
  if (length == 0) Fail(text.line, "pattern " + text.name + " is empty");
  // 64 rows lead on to the next position by themselves. A shorter pattern needs a break in its
  // last row: 32 rows put it in row 31, counted from 0, and parameter 0 starts the next pattern at
  // its top row.
  if (length < kModRows) PutGlobal(pattern, length - 1, kFxPatternBreak, 0, text.line);
  return pattern;
}

Module Compiler::Compile(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::vector<std::string> list;
    for (std::string w; words >> w;) {
      // Tests just the first character of a word, so # starts a comment in front of a word but
      // stays a sharp in C#4.
      if (w[0] == '#') break;
      list.push_back(w);
    }
    if (list.empty()) continue;
    // Taken from the raw line to keep the spaces between words. From title Night Run # draft the
    // text is cut at the space before #, leaving Night Run.
    if (list[0] == "title") {
      const auto at = raw.find("title") + 5;
      auto start = raw.find_first_not_of(" \t", at);
      auto end = raw.find(" #", at);
      std::string title = start == std::string::npos ? ""
                                                     : raw.substr(start, end == std::string::npos ? end : end - start);
      while (!title.empty() && std::isspace(static_cast<unsigned char>(title.back()))) title.pop_back();
      if (title.empty() || title.size() > 20) Fail(line, "a title has 1..20 characters");
      module_.title = title;
      continue;
    }
    ReadLine(list, line);
  }
  if (module_.title.empty()) Fail(line, "no title");
  if (order_.empty()) Fail(line, "no order");
  if (order_.size() > 128) Fail(orderLine_, "more than 128 positions");

  std::vector<std::string> numbered;
  // Patterns are numbered by first appearance and built once: order A B A gives patterns A, B and
  // positions 0, 1, 0.
  for (const std::string& name : order_) {
    const auto known = std::find_if(patterns_.begin(), patterns_.end(),
                                    [&](const PatternText& p) { return p.name == name; });
    if (known == patterns_.end()) Fail(orderLine_, "order names unknown pattern " + name);
    auto at = std::find(numbered.begin(), numbered.end(), name);
    if (at == numbered.end()) {
      numbered.push_back(name);
      module_.patterns.push_back(Build(*known));
      // push_back may move the strings, so the iterator is taken afresh.
      at = numbered.end() - 1;
    }
    module_.order.push_back(static_cast<std::uint8_t>(at - numbered.begin()));
  }
  for (const PatternText& p : patterns_) {
    if (std::find(numbered.begin(), numbered.end(), p.name) == numbered.end())
      Fail(p.line, "pattern " + p.name + " is never played");
  }
  if (module_.patterns.size() > 100) Fail(orderLine_, "more than 100 patterns");
  // Both use effect F, which players read as speed below 32 and as tempo from 32 up; the ranges
  // checked in ReadLine keep the two apart. They are placed after Build, when the steps' own
  // effects are known, and need two free columns in the first row played.
  PutGlobal(module_.patterns[module_.order[0]], 0, kFxSetSpeed, static_cast<std::uint8_t>(speed_), orderLine_);
  PutGlobal(module_.patterns[module_.order[0]], 0, kFxSetSpeed, static_cast<std::uint8_t>(tempo_), orderLine_);

  // Cells hold the instrument's index plus one, so the samples must keep the order of
  // instruments_.
  for (const Instrument& instrument : instruments_) {
    ModSample sample = MakeVoiceSample(instrument.voice->name);
    sample.name = instrument.name;
    sample.volume = static_cast<std::uint8_t>(instrument.volume);
    module_.samples.push_back(std::move(sample));
  }
  return module_;
}

}  // namespace

Module CompileTune(const std::string& text) { return Compiler().Compile(text); }

}  // namespace munchy::tools::audio
