// The game's level data load over fuzzed bytes: afterwards at most 13 rows are kept, each the
// whole of its line, every cell read stays in the grid, the pill count is the number of cells
// that get pills, and the music file is a bare name the audio folder holds, or the fallback.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "level/cells.h"
#include "level/level_file.h"

using namespace munchy::level;

namespace {

// The lines of bytes, split here on their own so that the reader is checked against them.
std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string line(bytes.substr(0, end));
    if (end != std::string_view::npos && !line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

// The audio folder holds a few names; anything else is missing.
bool InAudioFolder(const std::string& name) { return name == "tune.mod" || name == "a b.xm" || name == ".hidden.it"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string music = "before.mod";
  LevelRows rows;
  rows.fill("old");
  int pills = -7;
  std::string reason;
  const bool ok = ParseLevelData(bytes, InAudioFolder, music, rows, pills, reason);
  const std::vector<std::string> lines = Lines(bytes);

  FUZZ_CHECK(ok == (lines.size() >= static_cast<size_t>(kDataFileLines)));
  if (!ok) {
    FUZZ_CHECK(!reason.empty());
    FUZZ_CHECK(pills == -7);
  }
  // Rows read are each the whole of their line; rows not reached are as they were.
  for (size_t r = 0; r < rows.size(); ++r) {
    if (r + 1 < lines.size())
      FUZZ_CHECK(rows[r] == lines[r + 1]);
    else
      FUZZ_CHECK(rows[r] == "old");
  }
  if (!lines.empty()) {
    FUZZ_CHECK(music == kFallbackMusic || music == lines[0]);
    FUZZ_CHECK(music == kFallbackMusic || InAudioFolder(music));
    FUZZ_CHECK(IsBareFileName(music));
    FUZZ_CHECK(music.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos);
  } else {
    FUZZ_CHECK(music == "before.mod");
  }
  if (!ok) return 0;

  // Every read of a cell stays in the grid, even when asked about places outside it.
  int counted = 0;
  for (int r = -1; r <= kGridRows + 2; ++r)
    for (int c = -1; c <= kGridColumns + 6; ++c) {
      const char code = CellAt(rows, c, r);
      if (!IsInsideGrid(c, r)) {
        FUZZ_CHECK(code == '0');
        continue;
      }
      const std::string& row = rows[static_cast<size_t>(r - 1)];
      FUZZ_CHECK(code == (static_cast<size_t>(c) <= row.size() ? row[static_cast<size_t>(c - 1)] : '0'));
      if (IsMazeCell(code)) ++counted;
    }
  FUZZ_CHECK(pills == counted);
  FUZZ_CHECK(pills >= 0 && pills <= kGridColumns * kGridRows);
  return 0;
}
