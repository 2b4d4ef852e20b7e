/*
 * Reads a level file whole, cuts it at each CR LF and checks the line count, the music name and
 * the rows in that order, stopping at the first fault. The level is filled in along the way, so
 * after a failure it may be partly set. Callers should use it only when the result is true.
 */
#include "mazes.h"

#include <QFile>
#include <algorithm>

#include "level/cells.h"

bool ReadLevelSource(const QString& path, LevelSource& level, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = path + QStringLiteral(": cannot be read");
    return false;
  }
  level.bytes = file.readAll();
  const QByteArray& bytes = level.bytes;
  std::vector<std::string> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype cr = bytes.indexOf("\r\n", start);
    // Text after the last CR LF is refused; an empty file skips the loop and fails the line count
    // instead.
    if (cr < 0) {
      error = path + QStringLiteral(": the last line is not ended by CR LF");
      return false;
    }
    const QByteArray line = bytes.mid(start, cr - start);
    // A lone LF does not split a line, so it turns up inside one here.
    if (line.contains('\r') || line.contains('\n')) {
      error = path + QStringLiteral(": line %1 has a stray CR or LF").arg(lines.size() + 1);
      return false;
    }
    lines.push_back(line.toStdString());
    start = cr + 2;
  }
  if (lines.size() != 14) {
    error = path + QStringLiteral(": %1 lines, expected 14 (music line and 13 rows)").arg(lines.size());
    return false;
  }
  const std::string& music = lines[0];
  if (music.empty() || music.find_first_of("/\\:") != std::string::npos || music == "." || music == "..") {
    error = path + QStringLiteral(": the music line must be a bare file name");
    return false;
  }
  level.music = QString::fromStdString(music);
  for (int r = 0; r < kGridRows; ++r) {
    const std::string& row = lines[r + 1];
    // Lower-case a to f are refused whatever CellValue says of them.
    if (row.size() != size_t(kGridColumns) ||
        !std::all_of(row.begin(), row.end(), [](char c) { return CellValue(c) && !(c >= 'a' && c <= 'f'); })) {
      error = path + QStringLiteral(": row %1 must be 19 codes 0-9 or A-F").arg(r + 1);
      return false;
    }
    level.rows[r] = row;
  }
  return true;
}
