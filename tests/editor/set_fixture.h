#pragma once
// A level set of a few levels in a temporary folder, the editor's document, rules and set
// commands over recording hosts. Each level's files carry its identity: gridK.dat names the
// tune "tuneK.mod" and gridK.jpg holds the bytes "picture of tuneK.mod", so that the order on
// disk reads back as a list of tunes.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "editor/document/level_set_actions.h"
#include "recording_editor_host.h"
#include "tests/support/temp_folder.h"

namespace munchy::editor {

// Pictures are files on disk here: a set's renames move them.
class DiskPictureHost : public RecordingEditorHost {
 public:
  bool LoadPicture(const std::string& path, platform::Bitmap& out, std::string& error) override {
    if (!std::filesystem::is_regular_file(path)) {
      error = "no such picture";
      return false;
    }
    out = platform::Bitmap(640, 447, platform::RGB(1, 2, 3));
    return true;
  }
  bool WriteLevelPicture(const level::LevelRows& rows, int theme, const std::string& path, std::string& error) override {
    RecordingEditorHost::WriteLevelPicture(rows, theme, path, error);
    std::ofstream(path, std::ios::binary) << "drawn picture";
    return true;
  }
};

class RecordingLevelSetHost : public LevelSetHost {
 public:
  std::deque<bool> RemoveAnswers;
  std::deque<AddedAnswer> AddedAnswers;  // none left: Cancel
  std::optional<level::SetDescription> Edited;
  std::vector<std::string> Log;
  int Changes = 0;
  bool AskRemoveLevel(int number) override {
    Log.push_back("AskRemove " + std::to_string(number));
    return RecordingEditorHost::Next(RemoveAnswers, false);
  }
  AddedAnswer AskKeepAddedLevels(const std::string& setName, const std::vector<int>& numbers) override {
    std::string line = "AskKeepAdded " + setName;
    for (int n : numbers) line += " " + std::to_string(n);
    Log.push_back(line);
    return RecordingEditorHost::Next(AddedAnswers, AddedAnswer::Cancel);
  }
  std::optional<level::SetDescription> EditDescription(const level::SetDescription& now) override {
    Log.push_back("EditDescription " + now.name);
    return Edited;
  }
  void SetChanged() override { ++Changes; }
  bool StartSetGame(const std::string& setDir, int first, std::string&) override {
    Log.push_back("StartSetGame " + setDir + " " + std::to_string(first));
    return true;
  }
};

class SetTest : public ::testing::Test {
 public:
  // renames: the calls the set's commands rename through.
  explicit SetTest(const SetRenameCalls& renames = kRealSetRenameCalls)
      : cmds(doc, host, tiles, folder.Folder() + "app/"), set(doc, cmds, host, setHost, renames) {
    folder.Write("app/.keep", "");
  }

  std::string Folder() const { return folder.Folder() + "set/"; }
  static std::string Tune(int k) { return "tune" + std::to_string(k) + ".mod"; }
  void WriteLevel(int number, int identity) {
    folder.Write("set/grid" + std::to_string(number) + ".dat",
                 Tune(identity) + "\r\n" + std::string(19, '0') + "\r\n");
    folder.Write("set/grid" + std::to_string(number) + ".jpg", "picture of " + Tune(identity));
  }
  // Levels 1..count, each its own identity, and level `open` opened.
  void MakeSet(int count, int open = 1) {
    for (int k = 1; k <= count; ++k) WriteLevel(k, k);
    host.Pictures.push_back(Folder() + "grid" + std::to_string(open) + ".jpg");
    cmds.Open();
    set.Follow();
  }
  // The tunes of levels 1, 2, ... as they lie on disk, each checked against its picture.
  std::vector<std::string> Order() const {
    std::vector<std::string> tunes;
    for (int k = 1;; ++k) {
      const std::string stem = Folder() + "grid" + std::to_string(k);
      if (!std::filesystem::exists(stem + ".dat")) break;
      const std::string data = ReadBytes(stem + ".dat");
      const std::string tune = data.substr(0, data.find('\r'));
      const std::string picture = ReadBytes(stem + ".jpg");
      tunes.push_back(picture == "picture of " + tune || picture == "drawn picture" ? tune : "MISMATCH " + tune);
    }
    return tunes;
  }
  // The names in the set's folder and its subfolders, relative to it.
  std::set<std::string> AllNames() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Folder()))
      if (e.is_regular_file()) names.insert(std::filesystem::relative(e.path(), Folder()).string());
    return names;
  }

  TempFolder folder;
  EditorDocument doc;
  DiskPictureHost host;
  TileSet tiles;
  EditorActions cmds;
  RecordingLevelSetHost setHost;
  LevelSetActions set;
};

inline std::vector<std::string> Tunes(std::initializer_list<int> identities) {
  std::vector<std::string> tunes;
  for (int k : identities) tunes.push_back(SetTest::Tune(k));
  return tunes;
}

}  // namespace munchy::editor
