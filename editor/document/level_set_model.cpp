/*
 * Keeps a snapshot of one set's folder: Load replaces the folder, listing, description and levels
 * together, and Clear empties them. NumberOf searches that snapshot, so a level added since the
 * last Load is not found, while SetFolderOf and RemovedNames read the disk on each call.
 */
#include "editor/document/level_set_model.h"

#include <filesystem>
#include <system_error>

#include "editor/document/rename_plan.h"
#include "editor/document/shown_words.h"
#include "platform/level_files.h"

namespace munchy::editor {

namespace fs = std::filesystem;

std::string LevelSetModel::SetFolderOf(const std::string& picturePath) {
  const fs::path path(picturePath);
  bool picture = false;
  if (level::LevelNumberOf(path.filename().string(), picture) == 0 || !picture) return {};
  std::string dir = path.parent_path().string();
  // A bare file name has no parent; going on would turn the folder into "/", the root.
  if (dir.empty()) return {};
  dir += "/";
  std::error_code ec;
  if (!fs::is_regular_file(dir + PictureName(1), ec) || !fs::is_regular_file(dir + DataName(1), ec)) return {};
  return dir;
}

void LevelSetModel::Load(const std::string& setDir) {
  dir_ = setDir;
  listing_ = level::ListSetFolder(setDir);
  description_ = level::ReadSetDescription(setDir);
  levels_.clear();
  levels_.reserve(static_cast<size_t>(listing_.levels));
  // Level n lands at levels_[n - 1]; an unreadable one keeps its place, with both counts 0.
  for (int n = 1; n <= listing_.levels; ++n) {
    SetLevel level;
    level.number = n;
    level.picturePath = setDir + PictureName(n);
    level.dataPath = setDir + DataName(n);
    level.readable = platform::ReadEditorDataFile(level.dataPath, level.music, level.rows, level.error);
    if (level.readable) {
      for (const level::LevelProblem& problem : level::CheckLevel(level.rows))
        ++(problem.severity == level::LevelProblem::Error ? level.errors : level.warnings);
    }
    levels_.push_back(std::move(level));
  }
}

void LevelSetModel::Clear() {
  dir_.clear();
  listing_ = {};
  description_ = {};
  levels_.clear();
}

// Equal text settles it first; fs::equivalent then matches another spelling of the same file, and
// with ec a missing file gives no match instead of throwing.
int LevelSetModel::NumberOf(const std::string& picturePath) const {
  std::error_code ec;
  for (const SetLevel& level : levels_)
    if (level.picturePath == picturePath || fs::equivalent(level.picturePath, picturePath, ec)) return level.number;
  return 0;
}

std::set<std::string> LevelSetModel::RemovedNames() const {
  std::set<std::string> names;
  std::error_code ec;
  // A missing subfolder sets ec at once, giving an empty set.
  for (fs::directory_iterator it(fs::path(dir_) / kRemovedFolder, ec), end; !ec && it != end; it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

std::string LevelSetModel::Summary(const SetLevel& level) {
  // Tested first, since an unreadable level's zero counts would otherwise read as "playable".
  if (!level.readable) return tr("unreadable").toStdString();
  if (level.errors == 0 && level.warnings == 0) return tr("playable").toStdString();
  const QString errors = ErrorsCounted(level.errors), warnings = WarningsCounted(level.warnings);
  if (level.errors == 0) return warnings.toStdString();
  if (level.warnings == 0) return errors.toStdString();
  return tr("%1, %2").arg(errors, warnings).toStdString();
}

}  // namespace munchy::editor
