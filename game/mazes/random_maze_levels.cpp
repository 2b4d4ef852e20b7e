/*
 * Makes level n in memory from a seed instead of reading level files. Load has the schedule derive
 * the generator's seed and options from n, draws the picture and counts the pills from the
 * resulting grid, and asks TuneFor for the music. The session is written only once the maze
 * exists, so a refused level leaves it untouched. Loading changes nothing in the object, so levels
 * can be loaded in any order.
 */
#include "game/mazes/random_maze_levels.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "game/mazes/maze_schedule.h"
#include "game/rules/session.h"
#include "level/cells.h"
#include "level/level_file.h"
#include "levelart/level_picture.h"
#include "platform/qt_image.h"

namespace munchy::game::mazes {

namespace {

// The game's own tunes, in the order the levels take them.
constexpr std::array<const char*, 9> kTunes = {"tune1.mod", "tune2.mod", "tune3.mod", "tune4.mod",   "tune5.mod",
                                               "tune6.mod", "tune7.mod", "tune8.mod", "worn_all.mod"};

}  // namespace

RandomMazeLevels::RandomMazeLevels(std::uint32_t seed, std::string audioDir)
    : seed_(seed), audioDir_(std::move(audioDir)) {}

int RandomMazeLevels::Count() const { return kRandomMazeLevelCount; }

std::string RandomMazeLevels::TuneFor(int n) const {
  // Level 10 gives 9 % 9 = 0, the first tune again. Without the max, an n below 1 would turn into
  // a huge index in the unsigned cast.
  const std::size_t first = static_cast<std::size_t>(std::max(n, 1) - 1) % kTunes.size();
  for (std::size_t k = 0; k < kTunes.size(); ++k) {
    const std::string name = kTunes[(first + k) % kTunes.size()];
    std::error_code ec;
    // symlink_status does not follow links, so a linked tune is passed over; with ec, a failed
    // lookup moves on to the next name instead of throwing.
    if (std::filesystem::symlink_status(audioDir_ + name, ec).type() == std::filesystem::file_type::regular)
      return name;
  }
  return level::kFallbackMusic;
}

bool RandomMazeLevels::Load(Session& s, int n, std::string& error) {
  const std::string what = "Random maze " + std::to_string(n) + " of seed " + std::to_string(seed_) +
                           " cannot be made: ";
  // Checked first because LevelOptions would quietly treat 0 as level 1, and the theme index below
  // would become negative.
  if (n < 1 || n > Count()) {
    error = what + "the levels run from 1 to " + std::to_string(Count());
    return false;
  }
  const maze::MazeOptions options = LevelOptions(n);
  const std::optional<level::LevelRows> rows = maze::GenerateMaze(LevelSeed(seed_, n), options);
  if (!rows) {
    error = what + maze::DescribeBadOptions(options);
    return false;
  }
  // The picture as a level's JPEG decodes: 640 x 447, no alpha, in each of the three bitmaps.
  const platform::Bitmap picture =
      platform::ToBitmap(levelart::RenderLevelPicture(*rows, (n - 1) % levelart::LevelThemeCount()));
  s.pictures.LevelImage = picture;
  s.pictures.PlayfieldImage = picture;
  s.pictures.FrameImage = picture;
  s.game.WallRows = *rows;
  s.game.MusicFile = TuneFor(n);
  // Counted from the same rows as WallRows, so total and maze cannot disagree.
  s.game.PillsTotal = level::CountPills(*rows);
  return true;
}

}  // namespace munchy::game::mazes
