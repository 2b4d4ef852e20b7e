/*
 * Reads level data files under one size cap and hands their bytes to the game's parser or the
 * editor's, and saves the editor's levels. The LoadLevelData overloads pass control down to the
 * one taking a music test, which reads and parses. A read fault becomes a message through one of
 * two word tables, so game and editor share the read but not the wording.
 */
#include "platform/level_files.h"

#include <filesystem>
#include <system_error>

using namespace munchy::level;

namespace munchy::platform {

namespace {

constexpr FileFaultWords kGameWords = {
    "the data file is missing",    "the data file is not a file",
    "the data file is not a file", "the data file cannot be read ({reason})",
    "the data file is {reason}",
};

constexpr FileFaultWords kEditorWords = {
    "Cannot open {path}: {reason}", "Cannot open {path}: {reason}",       "Cannot open {path}: {reason}",
    "Cannot read {path}: {reason}", "Cannot read {path}: it is {reason}",
};

}  // namespace

FileFault ReadLevelFileBytes(const std::string& path, std::string& bytes, std::string& reason, Links links) {
  const FileFault fault = links == Links::Follow ? ReadCappedFile(path, kLevelFileCap, bytes, reason)
                                                 : ReadCappedFileNoLink(path, kLevelFileCap, bytes, reason);
  // Added to the reason before either word table is applied, so the editor's message ends up as
  // "Cannot read PATH: it is larger than 65536 bytes; a level file is under 400 bytes".
  if (fault == FileFault::TooLarge) reason += "; a level file is under 400 bytes";
  return fault;
}

bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile, LevelRows& wallRows,
                   int& pillsTotal) {
  std::string reason;
  return LoadLevelData(datPath, audioDir, musicFile, wallRows, pillsTotal, reason);
}

bool LoadLevelData(const std::string& datPath, const std::string& audioDir, std::string& musicFile, LevelRows& wallRows,
                   int& pillsTotal, std::string& reason) {
  // The name is appended to audioDir as plain text, so audioDir must end with a separator: "audio"
  // and "a.mod" would look for "audioa.mod". With ec, a failed lookup counts as no such file
  // instead of throwing.
  const MusicFileExists inAudioDir = [&audioDir](const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(audioDir + name), ec);
  };
  return LoadLevelData(datPath, inAudioDir, musicFile, wallRows, pillsTotal, reason);
}

bool LoadLevelData(const std::string& datPath, const MusicFileExists& musicExists, std::string& musicFile,
                   LevelRows& wallRows, int& pillsTotal, std::string& reason, Links links) {
  std::string bytes;
  std::string why;
  // A read fault returns before parsing, so musicFile, wallRows and pillsTotal keep their values.
  if (const FileFault fault = ReadLevelFileBytes(datPath, bytes, why, links); fault != FileFault::None) {
    reason = DescribeFileFault(fault, datPath, why, kGameWords);
    return false;
  }
  return ParseLevelData(bytes, musicExists, musicFile, wallRows, pillsTotal, reason);
}

bool ReadEditorDataFile(const std::string& path, std::string& musicName, LevelRows& cellRows, std::string& error) {
  std::string bytes;
  std::string why;
  if (const FileFault fault = ReadLevelFileBytes(path, bytes, why); fault != FileFault::None) {
    error = DescribeFileFault(fault, path, why, kEditorWords);
    return false;
  }
  // No result is checked here: once the bytes are read, the load succeeds whatever they hold.
  ParseEditorData(bytes, musicName, cellRows);
  return true;
}

bool WriteEditorDataFile(const std::string& path, const std::string& musicName, const LevelRows& cellRows,
                         std::string& error, const FileWriteCalls& calls) {
  std::string bytes;
  std::string reason;
  // Formatting comes first, so refused text never reaches the file at path.
  if (!FormatEditorData(musicName, cellRows, bytes, reason)) {
    error = "Cannot save " + path + ": " + reason;
    return false;
  }
  return WriteFileWhole(path, bytes, error, calls);
}

}  // namespace munchy::platform
