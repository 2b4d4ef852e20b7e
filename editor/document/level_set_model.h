#pragma once
// The level set around the level being edited: the set's folder, its description, and each
// played level with its rows and the checker's verdict, read in one go. Held by the editor's
// set commands, shown by the set panel.

#include <QCoreApplication>
#include <set>
#include <string>
#include <vector>

#include "level/checker.h"
#include "level/set_folder.h"

namespace munchy::editor {

// One played level of the set.
struct SetLevel {
  int number = 0;
  std::string picturePath;
  std::string dataPath;
  std::string music;
  level::LevelRows rows;
  bool readable = false;  // the data file could be read; else error says why
  std::string error;
  int errors = 0;
  int warnings = 0;
  bool operator==(const SetLevel&) const = default;
};

class LevelSetModel {
  Q_DECLARE_TR_FUNCTIONS(LevelSetModel)

 public:
  // The folder (with a trailing "/") of the set a picture belongs to: its own folder when the
  // picture is "gridN.jpg" there and the folder holds level 1's pair; empty otherwise.
  static std::string SetFolderOf(const std::string& picturePath);

  // Reads the set in setDir (trailing "/"): listing, description, each played level.
  void Load(const std::string& setDir);
  void Clear();

  bool HasSet() const { return !dir_.empty(); }
  const std::string& Folder() const { return dir_; }
  const level::SetListing& Listing() const { return listing_; }
  const level::SetDescription& Description() const { return description_; }
  const std::vector<SetLevel>& Levels() const { return levels_; }
  // The number of the played level whose picture is at picturePath, 0 when none is.
  int NumberOf(const std::string& picturePath) const;
  // The names the "removed" subfolder holds.
  std::set<std::string> RemovedNames() const;

  // A level's verdict in a few words: "playable", "1 warning", "2 errors, 1 warning",
  // "unreadable", in the windows' language.
  static std::string Summary(const SetLevel& level);

 private:
  std::string dir_;
  level::SetListing listing_;
  level::SetDescription description_;
  std::vector<SetLevel> levels_;
};

}  // namespace munchy::editor
