/*
 * Splits the bytes of a level data file into lines and builds two readings on that one split: the
 * game's, which refuses fewer than 14 lines, and the editor's, which takes what is there. The way
 * back joins a music name and 13 rows with CR LF.
 */
#include "level/level_file.h"

#include <filesystem>
#include <system_error>

namespace munchy::level {

namespace {

// A regular file as it lies: a symbolic link is not followed.
bool IsFile(const std::string& path) {
  // With an error_code a missing path does not throw; its type is then not regular, so the answer
  // is false.
  std::error_code ec;
  return std::filesystem::symlink_status(std::filesystem::path(path), ec).type() == std::filesystem::file_type::regular;
}

}  // namespace

std::string LevelBase(const std::string& levelsDir, int n) { return levelsDir + "grid" + std::to_string(n); }

int CountLevels(const std::string& levelsDir) {
  // The count stops at the first gap: with pairs 1, 2 and 4 present, n ends at 3 and the result is
  // 2.
  int n = 1;
  while (IsFile(LevelBase(levelsDir, n) + ".jpg") && IsFile(LevelBase(levelsDir, n) + ".dat")) ++n;
  return n - 1;
}

std::string DataFileNameFor(const std::string& picturePath) {
  size_t keep = picturePath.size() >= 3 ? picturePath.size() - 3 : 0;
  return picturePath.substr(0, keep) + "dat";
}

// The refused characters are given with their length, 3, since a literal measured by its
// terminator would lose the NUL.
bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A name with a separator or a NUL would reach outside the audio directory or be cut short.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

int LevelText::RowsHeld() const {
  // Turned into an int before the subtraction: no lines give -1 and so 0 rows, where unsigned
  // arithmetic would wrap.
  const int rows = static_cast<int>(lines.size()) - 1;
  return rows < 0 ? 0 : rows > kGridRows ? kGridRows : rows;
}

std::string LevelText::Music() const { return lines.empty() ? std::string() : lines.front().text; }

std::string LevelText::Row(int index) const {
  return index >= 0 && index < RowsHeld() ? lines[static_cast<size_t>(index) + 1].text : std::string();
}

LevelText SplitLevelText(std::string_view bytes) {
  LevelText text;
  // A final LF leaves no bytes and so adds no empty line: "a\r\nb" and "a\r\nb\n" both give two
  // lines.
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
      text.lines.push_back({std::string(bytes), LevelText::LineEnd::EndOfBytes});
      break;
    }
    std::string_view line = bytes.substr(0, end);
    LevelText::LineEnd how = LevelText::LineEnd::Lf;
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
      how = LevelText::LineEnd::CrLf;
    }
    text.lines.push_back({std::string(line), how});
    bytes.remove_prefix(end + 1);
  }
  return text;
}

bool ParseLevelData(std::string_view bytes, const MusicFileExists& musicExists, std::string& musicFile,
                    LevelRows& wallRows, int& pillsTotal, std::string& reason) {
  const LevelText text = SplitLevelText(bytes);
  if (!text.lines.empty()) {
    const std::string music = text.Music();
    // The fallback goes in first and stays unless the name passes each test; an empty musicExists
    // counts as a no.
    musicFile = kFallbackMusic;
    if (IsBareFileName(music) && musicExists && musicExists(music)) musicFile = music;
  }
  const int rows = text.RowsHeld();
  for (int r = 0; r < rows; ++r) wallRows[static_cast<size_t>(r)] = text.Row(r);
  if (rows < kGridRows) {
    // This count includes the music line: 3 lines held mean that 2 rows were replaced above and 11
    // kept.
    const int held = static_cast<int>(text.lines.size());
    reason = "the data file has " + std::to_string(held) + " of its " + std::to_string(kDataFileLines) + " lines";
    return false;
  }
  pillsTotal = CountPills(wallRows);
  return true;
}

std::string PaddedRow(std::string_view row) {
  // substr stops at the row's end, so resize can only lengthen: "A5" becomes "A5" and 17 zeros.
  std::string padded(row.substr(0, kGridColumns));
  padded.resize(kGridColumns, '0');
  return padded;
}

void ParseEditorData(std::string_view bytes, std::string& musicName, LevelRows& cellRows) {
  const LevelText text = SplitLevelText(bytes);
  musicName = text.Music();
  // All 13 rows are assigned, missing ones as empty, so nothing of an earlier level stays behind.
  for (int r = 0; r < kGridRows; ++r) cellRows[static_cast<size_t>(r)] = text.Row(r).substr(0, kGridColumns);
}

bool FormatEditorData(const std::string& musicName, const LevelRows& cellRows, std::string& bytes,
                      std::string& reason) {
  // A line break inside a line would shift every row after it: such a file cannot be written.
  if (musicName.find('\n') != std::string::npos) {
    reason = "the music name holds a line break";
    return false;
  }
  // The checks finish before bytes is assigned, so a refusal leaves the caller's bytes as they
  // were.
  for (const std::string& row : cellRows) {
    if (row.find('\n') != std::string::npos) {
      reason = "a row holds a line break";
      return false;
    }
  }
  bytes = musicName + "\r\n";
  for (const std::string& row : cellRows) bytes += row + "\r\n";
  return true;
}

}  // namespace munchy::level
