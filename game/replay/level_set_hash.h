#pragma once
// LevelSetHash, the fingerprint a replay pins its levels by: the SHA-256 of the level files a game
// plays, in the order it plays them. The window records it with every game; watching and
// --verify-replay refuse a replay whose levels no longer hash the same.

#include <cstddef>
#include <string>
#include <vector>

namespace munchy::game {
struct AssetFolders;
}

namespace munchy::game::replay {

// The most bytes one level file may hold for its hash: the largest picture the game decodes.
inline constexpr std::size_t kHashedFileMaxBytes = 64u << 20;

// A hash, or why the files could not be read.
struct HashResult {
  std::string hash;  // 64 lowercase hexadecimal digits; empty on failure
  std::string error;
};

// The hash of files, read in the given order, each as its length and then its bytes (so that
// moving bytes from one file to the next changes it), none read through a symbolic link in its
// last place and none larger than kHashedFileMaxBytes.
HashResult HashLevelFiles(const std::vector<std::string>& files);

// The level files of a set's folder (levelsDir with a trailing "/"): grid1.jpg, grid1.dat, ...
// up to gridCOUNT.dat.
std::vector<std::string> LevelFilesOf(const std::string& levelsDir, int count);

// The hash of the one level of --level that folders play (SingleLevelPicture): its picture and
// data file, as its replay pins them and its score table is named.
HashResult OneLevelHash(const AssetFolders& folders);

}  // namespace munchy::game::replay
