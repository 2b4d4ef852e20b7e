/*
 * Finds a tune's file by appending its name to each folder in turn, so both folder strings must
 * end in a separator.
 */
#include "game/rules/tune_lookup.h"

#include <filesystem>
#include <system_error>

#include "level/level_file.h"

namespace munchy::game {

namespace fs = std::filesystem;

std::string TunePath(const AssetFolders& folders, const std::string& name) {
  if (!level::IsBareFileName(name)) return {};
  std::error_code ec;
  if (!folders.SetFolder.empty()) {
    const std::string inSet = folders.SetFolder + name;
    // symlink_status judges the entry itself; the audio folder's check follows links.
    if (fs::symlink_status(inSet, ec).type() == fs::file_type::regular) return inSet;
  }
  const std::string inAudio = folders.AudioDir + name;
  if (fs::is_regular_file(inAudio, ec)) return inAudio;
  return {};
}

}  // namespace munchy::game
