#pragma once
// The bytes of a level data file split into lines once, read as the game and the editor read them
// and written as the editor writes them; the names of a level's files. Used by the game, editor, tools.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "level/cells.h"

namespace munchy::level {

inline constexpr const char* kFallbackMusic = "worn_all.mod";

// A level data file is under 400 bytes; a read takes at most this many bytes of a file and
// refuses a larger one, so that a file of one endless line is never read whole.
inline constexpr std::size_t kLevelFileCap = 64 * 1024;
inline constexpr int kDataFileLines = 14;

// levelsDir + "grid" + n, without extension. levelsDir ends with "/".
std::string LevelBase(const std::string& levelsDir, int n);

// The number of levels 1..N for which both "gridN.jpg" and "gridN.dat" are regular files as they
// lie in the folder: a symbolic link is not followed, so a linked file ends the count.
int CountLevels(const std::string& levelsDir);

// The editor's data-file name: the picture's path less its last three characters, plus "dat".
std::string DataFileNameFor(const std::string& picturePath);

// True when a music line names a plain file inside the audio directory: not empty, no path
// separator, not "." or "..".
bool IsBareFileName(std::string_view name);

// A data file split into its lines, the one way every reader sees them. A line ends with CR LF,
// a bare LF or the end of the bytes; a CR that is not followed by LF belongs to the line. The
// first line names the music and the next 13 are the rows; lines after the 14th are kept for
// the readers that refuse them.
struct LevelText {
  enum class LineEnd { CrLf, Lf, EndOfBytes };
  struct Line {
    std::string text;
    LineEnd end;
  };
  std::vector<Line> lines;

  // The lines the bytes hold of the 13 rows: 0 to 13.
  int RowsHeld() const;
  // The music line whole, or "" when the bytes hold no line.
  std::string Music() const;
  // Row index (0 to 12) whole, or "" when the bytes end before it.
  std::string Row(int index) const;
};

LevelText SplitLevelText(std::string_view bytes);

// Answers whether the audio folder holds a file of this bare name.
using MusicFileExists = std::function<bool(const std::string& name)>;

// The game's read of the bytes of a data file: sets musicFile (the music line when it is a bare
// name for which musicExists says yes, else kFallbackMusic), replaces wallRows one row at a time,
// each row whole, and finally sets pillsTotal. When the bytes hold fewer than 14 lines it returns
// false with "the data file has 3 of its 14 lines" in reason and keeps whatever was already
// replaced; pillsTotal is then untouched.
bool ParseLevelData(std::string_view bytes, const MusicFileExists& musicExists, std::string& musicFile,
                    LevelRows& wallRows, int& pillsTotal, std::string& reason);

// The editor's read of the bytes of a data file: the music line whole, then 13 rows of at most
// 19 characters each (a missing line reads as empty). It cannot fail.
void ParseEditorData(std::string_view bytes, std::string& musicName, LevelRows& cellRows);

// The bytes the editor's write puts in a file: each line ended by CR LF. False, with a reason,
// for a music name or row that holds a line break, since it would shift the rows after it.
bool FormatEditorData(const std::string& musicName, const LevelRows& cellRows, std::string& bytes, std::string& reason);

// A row as the editor keeps it: its first 19 characters, padded with "0" to 19.
std::string PaddedRow(std::string_view row);

}  // namespace munchy::level
