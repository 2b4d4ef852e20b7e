#pragma once
// The files of one level: "gridN.jpg" and "gridN.dat" (music line, then 13 rows of codes),
// how levels are counted, and the rules by which the game and the editor read and write them.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

using LevelRows = std::array<std::string, 13>;

inline constexpr const char* kFallbackMusic = "worn_all.mod";

// levelsDir + "grid" + n, without extension. levelsDir ends with "/".
std::string LevelBase(const std::string& levelsDir, int n);

// The number of levels 1..N for which both "gridN.jpg" and "gridN.dat" exist.
int CountLevels(const std::string& levelsDir);

// The code of cell (column, row), both from 1; "0" past the end of a short row.
char CellAt(const LevelRows& rows, int column, int row);

// Maze cells among columns 1 to 19 of the 13 rows.
int CountPills(const LevelRows& rows);

// True when a music line names a plain file inside the audio directory: not empty, no path
// separator, not "." or "..".
bool IsBareFileName(std::string_view name);

// A level data file is under 400 bytes; a read takes at most this many bytes of a file and
// refuses a larger one, so that a file of one endless line is never read whole.
inline constexpr std::size_t kLevelFileCap = 64 * 1024;
inline constexpr int kDataFileLines = 14;

// Why a level file could not be read.
enum class FileFault { None, Missing, NotAFile, Unreadable, TooLarge };

// Reads the whole of path into bytes when it holds at most kLevelFileCap bytes. On failure
// returns the fault, leaves bytes empty and puts a plain reason in reason: the system's words
// ("No such file or directory", "Permission denied"), "a folder, not a file", or "larger than
// 65536 bytes; a level file is under 400 bytes".
FileFault ReadLevelFileBytes(const std::string& path, std::string& bytes, std::string& reason);

// Answers whether the audio folder holds a file of this bare name.
using MusicFileExists = std::function<bool(const std::string& name)>;

// The parsing half of LoadLevelData, over the bytes of a data file. Lines end with CR LF, a
// bare LF or the end of the bytes. Same results and partial replacement as LoadLevelData;
// on failure reason says how many of the 14 lines there were.
bool ParseLevelData(std::string_view bytes, const MusicFileExists& musicExists, std::string& musicFile,
                    LevelRows& wallRows, int& pillsTotal, std::string& reason);

// The data-file half of loading a level: reads datPath, sets musicFile (the music line when
// audioDir holds such a file, else kFallbackMusic), replaces wallRows one row at a time and
// finally sets pillsTotal. On failure (file missing or unreadable, fewer than 14 lines)
// returns false and keeps whatever was already replaced; pillsTotal is then untouched.
bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   LevelRows& wallRows, int& pillsTotal);
// The same, saying why a load failed: "the data file is missing", "... is not a file", "...
// cannot be read (reason)", "... is larger than 65536 bytes; a level file is under 400 bytes",
// "... has 3 of its 14 lines".
bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   LevelRows& wallRows, int& pillsTotal, std::string& reason);

// The editor's data-file name: the picture's path less its last three characters, plus "dat".
std::string DataFileNameFor(const std::string& picturePath);

// The editor's read: the music line whole, then 13 rows of at most 19 characters each (a
// missing line reads as empty). Returns false with a message in error when it cannot read.
bool ReadEditorDataFile(const std::string& path, std::string& musicName, LevelRows& cellRows,
                        std::string& error);

// The parsing half of the editor's read, over the bytes of a data file; it cannot fail.
void ParseEditorData(std::string_view bytes, std::string& musicName, LevelRows& cellRows);

// The bytes the editor's write puts in a file: each line ended by CR LF. False, with a reason,
// for a music name or row that holds a line break.
bool FormatEditorData(const std::string& musicName, const LevelRows& cellRows, std::string& bytes,
                      std::string& reason);

// The editor's write: music line and the 13 rows, each ended by CR LF. The file is written
// to a temporary file beside it and put in place only when complete, so a failed save leaves
// the old file as it was. A music name or row that holds a line break is refused, since it
// would shift the rows after it. Returns false with a message in error.
bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const LevelRows& cellRows,
                         std::string& error);

// The same write, with a place for tests to make a step fail.
enum class SaveFault { None, Create, Write, Flush, Replace };
bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const LevelRows& cellRows,
                         std::string& error, SaveFault fault);

// A row as the editor keeps it: its first 19 characters, padded with "0" to 19.
std::string PaddedRow(std::string_view row);
