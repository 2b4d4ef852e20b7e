// The editor's read of fuzzed bytes, its write of what it read, and a second read: the second
// read gives what the first gave, rows hold at most 19 characters, and writing again gives the
// same bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "level/cells.h"
#include "level/level_file.h"

using namespace munchy::level;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string music;
  LevelRows rows;
  ParseEditorData(bytes, music, rows);
  for (const std::string& row : rows) FUZZ_CHECK(row.size() <= static_cast<size_t>(kGridColumns));
  FUZZ_CHECK(music.find('\n') == std::string::npos);
  FUZZ_CHECK(music.size() <= size);

  std::string written, reason;
  FUZZ_CHECK(FormatEditorData(music, rows, written, reason));
  std::string music2;
  LevelRows rows2;
  ParseEditorData(written, music2, rows2);
  FUZZ_CHECK(music2 == music);
  FUZZ_CHECK(rows2 == rows);

  std::string again;
  FUZZ_CHECK(FormatEditorData(music2, rows2, again, reason));
  FUZZ_CHECK(again == written);
  return 0;
}
