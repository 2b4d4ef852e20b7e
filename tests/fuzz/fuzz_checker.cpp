// The level checker over rows read from fuzzed bytes (rows of any length and any characters):
// it ends, every problem names a cell inside the grid, a whole row (column 0) or the whole
// level (0, 0), and says why in words.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "level/cells.h"
#include "level/checker.h"
#include "level/level_file.h"

using namespace munchy::level;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string music;
  LevelRows rows;
  int pills = 0;
  std::string reason;
  // A short file still gives the rows it has: the checker sees them as they are.
  (void)ParseLevelData(bytes, nullptr, music, rows, pills, reason);
  const std::vector<LevelProblem> problems = CheckLevel(rows);
  for (const LevelProblem& p : problems) {
    FUZZ_CHECK(IsInsideGrid(p.column, p.row) || (p.column == 0 && p.row >= 0 && p.row <= kGridRows));
    FUZZ_CHECK(p.severity == LevelProblem::Error || p.severity == LevelProblem::Warning);
    FUZZ_CHECK(!p.reason.empty());
    FUZZ_CHECK(p.reason.find('\n') == std::string::npos);
  }
  // The checker keeps no state: a second run finds the same.
  FUZZ_CHECK(DescribeProblems(CheckLevel(rows)) == DescribeProblems(problems));
  const std::string text = DescribeProblems(problems);
  FUZZ_CHECK(problems.empty() || !text.empty());
  return 0;
}
