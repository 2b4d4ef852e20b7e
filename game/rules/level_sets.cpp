/*
 * Lists the level sets and, when asked, test-loads their levels to find the first fault.
 * ListLevelSets hands each folder to ReadLevelSet, which counts the levels and, for Checked, runs
 * LevelTrouble on them in order. A fault travels as text in the entry's error, so one bad set does
 * not end the list.
 */
#include "game/rules/level_sets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/rules/playfield.h"
#include "level/checker.h"
#include "level/level_file.h"
#include "platform/bitmap.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

std::string LevelTrouble(const std::string& dir, int n) {
  const std::string base = LevelBase(dir, n);
  const std::string where = "level " + std::to_string(n) + ": ";
  Bitmap picture;
  std::string reason;
  // Read as the game reads them: no link in the set's folder is followed.
  if (!LoadPicture(base + ".jpg", picture, reason, Links::NotFollowed))
    return where + "the picture cannot be loaded (" + reason + ")";
  std::string music;
  LevelRows rows;
  int pills = 0;
  // Accepts every tune name, so whether the music file exists is not judged here.
  const MusicFileExists anyTune = [](const std::string&) { return true; };
  if (!LoadLevelData(base + ".dat", anyTune, music, rows, pills, reason, Links::NotFollowed)) return where + reason;
  for (const LevelProblem& problem : CheckLevel(rows)) {
    // Lesser findings are passed over; the first error alone is reported, without its line end.
    if (problem.severity != LevelProblem::Error) continue;
    std::string text = DescribeProblems({problem});
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return where + text;
  }
  return {};
}

LevelSetEntry ReadLevelSet(const std::string& dir, const std::string& key, SetLevels levels) {
  LevelSetEntry entry;
  entry.dir = WithSlash(dir);
  entry.key = key;
  entry.description = ReadSetDescription(entry.dir);
  if (key.empty()) entry.description.name = kShippedSetName;
  entry.levels = ListSetFolder(entry.dir).levels;
  if (entry.levels == 0) {
    entry.error = "no level: the folder holds no grid1.jpg with grid1.dat";
    return entry;
  }
  if (levels == SetLevels::Counted) return entry;
  // The loop's condition stops it at the first fault: with level 2 bad, level 3 is not loaded.
  for (int n = 1; n <= entry.levels && entry.error.empty(); ++n) entry.error = LevelTrouble(entry.dir, n);
  entry.clean = entry.error.empty();
  return entry;
}

std::vector<LevelSetEntry> ListLevelSets(const std::string& shippedLevelsDir, const std::string& userSetsDir,
                                         SetLevels levels) {
  std::vector<LevelSetEntry> sets{ReadLevelSet(shippedLevelsDir, "", levels)};
  if (userSetsDir.empty()) return sets;
  std::vector<std::string> names;
  std::error_code ec;
  // Errors go to ec instead of throwing: a missing folder gives no names, and a failure midway
  // keeps those already found.
  for (fs::directory_iterator it(fs::path(userSetsDir), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
    // loop.
    std::error_code typeError;
    if (IsSetFolderName(name) && it->is_directory(typeError)) names.push_back(name);
  }
  // Directory order is unspecified; sorting makes the list repeatable, with "B" before "a".
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) sets.push_back(ReadLevelSet(WithSlash(userSetsDir) + name, name, levels));
  return sets;
}

}  // namespace munchy::game
