#pragma once
// A test's own folder made ready for a real EditorWindow: the editor's settings kept in it, the
// run tree's tile pictures in its "app/" (the window's appDir), and levels of the run tree
// copied where a test wants them; or all a whole window reads, the tool buttons' pictures and the
// run tree's first level in "levels/" too. For the editor's window tests (tests/editor); RUN_DIR
// is the run tree, given by tests/editor/CMakeLists.txt.

#include <QSettings>
#include <QString>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

inline void MakeEditorAppFolder(const TempFolder& folder) {
  const QString settings = QString::fromStdString(folder.Path("settings"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
  QSettings().clear();
  std::filesystem::create_directories(folder.Path("app"));
  for (const char* name : {"start", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
    std::filesystem::copy_file(std::string(RUN_DIR) + name + ".bmp", folder.Path("app/") + name + ".bmp");
}

// The run tree's level `level` (gridN.jpg and gridN.dat) as level `as` of the folder's set `dir`.
inline void CopyRunLevel(const TempFolder& folder, const std::string& dir, int level, int as) {
  for (const char* ext : {".jpg", ".dat"})
    folder.Write(dir + "/grid" + std::to_string(as) + ext,
                 ReadBytes(std::string(RUN_DIR) + "levels/grid" + std::to_string(level) + ext));
}

// MakeEditorAppFolder, the tool buttons' pictures in "app/toolicons/", and the run tree's first
// level as "levels/grid1".
inline void MakeEditorWindowFolder(const TempFolder& folder) {
  MakeEditorAppFolder(folder);
  std::filesystem::copy(std::string(RUN_DIR) + "toolicons", folder.Path("app/toolicons"));
  CopyRunLevel(folder, "levels", 1, 1);
}
