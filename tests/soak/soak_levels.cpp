/*
 * Fills a folder with numbered pairs of picture and data files for one seed and tells whether the
 * levels are consistent. The data is read from the shipped files or drawn from gen, then written
 * out in one loop for all kinds. Drawing advances gen, so whatever uses it afterwards depends on
 * the kind of levels made here.
 */
#include "soak_levels.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <fstream>
#include <iterator>
#include <vector>

#include "level/level_file.h"
#include "soak_game.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace fs = std::filesystem;

namespace {

std::string JpegBytes() {
  QImage image(640, 447, QImage::Format_RGB32);
  image.fill(qRgb(20, 20, 60));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 80);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

bool WriteSoakLevels(const fs::path& folder, const std::string& kind, std::mt19937& gen, const std::string& shippedDir) {
  const fs::path levels = folder / "levels";
  // Levels of an earlier seed must go, or the game would count them along with the new ones.
  fs::remove_all(levels);
  fs::create_directories(levels);
  fs::create_directories(folder / "audio");
  // Encoded once per process; all levels share the picture.
  static const std::string jpeg = JpegBytes();
  std::vector<std::string> data;
  bool consistent = kind != "broken";
  if (kind == "shipped") {
    // Counts up from 1 and stops at the first number without a file.
    for (int n = 1; fs::exists(shippedDir + "/grid" + std::to_string(n) + ".dat"); ++n) {
      std::ifstream in(shippedDir + "/grid" + std::to_string(n) + ".dat", std::ios::binary);
      data.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  } else {
    for (int n = 0; n < 3; ++n) {
      const LevelRows rows = kind == "broken" ? BrokenLevel(gen) : ConsistentLevel(gen);
      std::string bytes = DataFileBytes("tune" + std::to_string(n) + ".mod", rows);
      // Now and then a later broken level ends early: its load fails and play stops.
      if (kind == "broken" && n > 0 && gen() % 6 == 0) bytes.resize(bytes.size() / 2);
      data.push_back(bytes);
    }
  }
  for (size_t i = 0; i < data.size(); ++i) {
    const std::string base = "grid" + std::to_string(i + 1);
    WriteFile(levels / (base + ".jpg"), jpeg);
    WriteFile(levels / (base + ".dat"), data[i]);
    if (kind == "shipped") {
      std::string music;
      LevelRows rows;
      int pills = 0;
      std::string reason;
      // Shipped levels are judged by parsing their bytes; one failure makes the answer false for
      // the whole set.
      consistent = consistent && ParseLevelData(data[i], nullptr, music, rows, pills, reason) && IsConsistent(rows);
    }
  }
  return consistent;
}
