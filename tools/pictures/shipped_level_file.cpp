#include "shipped_level_file.h"

#include <algorithm>
#include <string>

#include "level/level_file.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::tools::pictures {

namespace {

using LineEnd = LevelText::LineEnd;

// The number (from 1) of the first line not ended by CR LF alone, with the message that says
// why; 0 when every line is. A line that runs on past a CR LF of a later line holds a stray CR
// or LF; when no CR LF follows at all, the last line is not ended by one.
int FirstBadLine(const LevelText& text, QString& why) {
  size_t crLfLines = 0;  // lines up to the last one ended by CR LF
  for (size_t i = 0; i < text.lines.size(); ++i)
    if (text.lines[i].end == LineEnd::CrLf) crLfLines = i + 1;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    if (i >= crLfLines) {
      why = QStringLiteral("the last line is not ended by CR LF");
      return static_cast<int>(i) + 1;
    }
    const LevelText::Line& line = text.lines[i];
    if (line.end != LineEnd::CrLf || line.text.find('\r') != std::string::npos) {
      why = QStringLiteral("line %1 has a stray CR or LF").arg(i + 1);
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

}  // namespace

bool ReadShippedLevelFile(const QString& path, ShippedLevelFile& level, QString& error) {
  std::string bytes, reason;
  if (ReadLevelFileBytes(path.toStdString(), bytes, reason) != FileFault::None) {
    error = path + QStringLiteral(": cannot be read");
    return false;
  }
  const LevelText text = SplitLevelText(bytes);
  level.bytes = std::move(bytes);
  QString why;
  if (FirstBadLine(text, why) != 0) {
    error = path + QStringLiteral(": ") + why;
    return false;
  }
  if (text.lines.size() != size_t(kDataFileLines)) {
    error = path + QStringLiteral(": %1 lines, expected 14 (music line and 13 rows)").arg(text.lines.size());
    return false;
  }
  const std::string music = text.Music();
  if (music.empty() || music.find_first_of("/\\:") != std::string::npos || music == "." || music == "..") {
    error = path + QStringLiteral(": the music line must be a bare file name");
    return false;
  }
  level.music = QString::fromStdString(music);
  for (int r = 0; r < kGridRows; ++r) {
    const std::string row = text.Row(r);
    if (row.size() != size_t(kGridColumns) ||
        !std::all_of(row.begin(), row.end(), [](char c) { return CellValue(c) && !(c >= 'a' && c <= 'f'); })) {
      error = path + QStringLiteral(": row %1 must be 19 codes 0-9 or A-F").arg(r + 1);
      return false;
    }
    level.rows[static_cast<size_t>(r)] = row;
  }
  return true;
}

}  // namespace munchy::tools::pictures
