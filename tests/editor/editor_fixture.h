#pragma once
// A document, its rules and a recording host over a temporary folder: "app/" stands for the
// editor's folder, "levels/" for a level folder. Pictures are registered with the host.

#include <gtest/gtest.h>

#include <string>

#include "editor/document/editor_actions.h"
#include "tests/support/temp_folder.h"
#include "recording_editor_host.h"

namespace munchy::editor {

class EditorRulesTest : public ::testing::Test {
 public:
  EditorRulesTest() : cmds(doc, host, tiles, folder.Folder() + "app/") { folder.Write("app/.keep", ""); }

  // A picture the host can load, 640 x 447 unless told.
  std::string Picture(const std::string& name, int width = 640, int height = 447, platform::Pixel fill = platform::RGB(9, 9, 9)) {
    const std::string path = folder.Path(name);
    host.PictureFiles[path] = platform::Bitmap(width, height, fill);
    return path;
  }
  std::string DataFile(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return folder.Path(name);
  }
  // Opens a picture through the Open command.
  void OpenLevel(const std::string& path) {
    host.Pictures.push_back(path);
    cmds.Open();
  }
  static std::string Rows(const std::string& row) {
    std::string text;
    for (int r = 0; r < 13; ++r) text += row + "\r\n";
    return text;
  }

  TempFolder folder;
  EditorDocument doc;
  RecordingEditorHost host;
  TileSet tiles;
  EditorActions cmds;
};

inline const std::string kZeros = "0000000000000000000";

}  // namespace munchy::editor
