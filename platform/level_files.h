#pragma once
// Level data files on disk: the capped read of one, the game's read of a data file (LoadLevelData,
// which the rules' LoadLevel and the set list's check call) and the editor's read and save, each
// in its own words when it fails. Qt-free; used by the game, the editor and MunED --check.

#include <string>

#include "level/level_file.h"
#include "platform/file_io.h"

namespace munchy::platform {

// Reads the whole of a level data file into bytes when it holds at most kLevelFileCap bytes.
// On failure returns the fault, leaves bytes empty and puts a plain reason in reason: the
// system's words ("No such file or directory"), "a folder, not a file", "not a regular file"
// or "larger than 65536 bytes; a level file is under 400 bytes". With Links::NotFollowed a link
// at path is refused as FileFault::NotAFile, "a symbolic link, not followed".
FileFault ReadLevelFileBytes(const std::string& path, std::string& bytes, std::string& reason,
                             Links links = Links::Follow);

// The game's load of a level's data file: reads datPath and parses it with ParseLevelData,
// taking the music line when audioDir holds such a file. On failure (file missing or
// unreadable, fewer than 14 lines) returns false and keeps whatever was already replaced.
bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   level::LevelRows& wallRows, int& pillsTotal);
// The same, saying why a load failed: "the data file is missing", "... is not a file", "...
// cannot be read (reason)", "... is larger than 65536 bytes; a level file is under 400 bytes",
// "... has 3 of its 14 lines".
bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile,
                   level::LevelRows& wallRows, int& pillsTotal, std::string& reason);

// The same, with the music line taken when musicExists says a tune of that name is there (a
// level set looks in its own folder before the game's audio folder). A level in a set's folder
// is read with Links::NotFollowed: a link there gives "the data file is not a file".
bool LoadLevelData(const std::string& datPath, const level::MusicFileExists& musicExists, std::string& musicFile,
                   level::LevelRows& wallRows, int& pillsTotal, std::string& reason, Links links = Links::Follow);

// The editor's read: ParseEditorData over the file's bytes. Returns false with a message in
// error, and leaves musicName and cellRows alone, when the file cannot be read.
bool ReadEditorDataFile(const std::string& path, std::string& musicName, level::LevelRows& cellRows,
                        std::string& error);

// The editor's save: the bytes of FormatEditorData written whole or not at all (WriteFileWhole),
// so a failed save leaves the old file as it was. A music name or row that holds a line break
// is refused. Returns false with a message in error.
bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const level::LevelRows& cellRows,
                         std::string& error, const FileWriteCalls& calls = kRealFileWriteCalls);

}  // namespace munchy::platform
