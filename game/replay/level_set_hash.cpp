/*
 * Feeds each level file's length and bytes into one running SHA-256, giving up at the first file
 * that cannot be read, with its path in the error and no hash. The other two functions only choose
 * the files and their order, picture before data, on which the result depends.
 */
#include "game/replay/level_set_hash.h"

#include <QCryptographicHash>
#include <QString>
#include <cstdint>

#include "game/rules/level_loading.h"
#include "level/level_file.h"
#include "platform/file_io.h"

namespace munchy::game::replay {

HashResult HashLevelFiles(const std::vector<std::string>& files) {
  QCryptographicHash sha(QCryptographicHash::Sha256);
  for (const std::string& path : files) {
    std::string bytes, reason;
    if (platform::ReadCappedFileNoLink(path, kHashedFileMaxBytes, bytes, reason) != platform::FileFault::None)
      return HashResult{{}, path + " cannot be read: " + reason};
    // The length first, as eight bytes, low first: the same on every machine.
    std::uint64_t length = bytes.size();
    char prefix[8];
    // A file of 300 bytes, 0x12C, gives 2C 01 and then six zero bytes.
    for (char& c : prefix) {
      c = static_cast<char>(length & 0xFF);
      length >>= 8;
    }
    sha.addData(QByteArrayView(prefix, sizeof prefix));
    sha.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  return HashResult{sha.result().toHex().toStdString(), {}};
}

std::vector<std::string> LevelFilesOf(const std::string& levelsDir, int count) {
  std::vector<std::string> files;
  for (int n = 1; n <= count; ++n) {
    const std::string base = level::LevelBase(levelsDir, n);
    // Swapping these two pushes would change a set's hash, and replays already recorded with it
    // would no longer match.
    files.push_back(base + ".jpg");
    files.push_back(base + ".dat");
  }
  return files;
}

HashResult OneLevelHash(const AssetFolders& folders) {
  std::string picture, data;
  LevelFiles(folders, 1, picture, data);
  return HashLevelFiles({picture, data});
}

}  // namespace munchy::game::replay
