#pragma once
// The folder an editor window test runs in: the settings kept there, "app/" holding the run
// tree's tiles, marker and tool pictures, and "levels/" the run tree's first level. Used by the
// window tests of tests/editor (window_test.cpp, zoom_test.cpp, screen_reader_test.cpp).

#include <QSettings>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace munchy::test {

inline void PrepareWindowFolder(const TempFolder& folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path("settings")));
  QSettings().clear();
  std::filesystem::create_directories(folder.Path("app"));
  std::filesystem::create_directories(folder.Path("levels"));
  for (const char* name : {"start", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
    std::filesystem::copy_file(std::string(RUN_DIR) + name + ".bmp", folder.Path("app/") + name + ".bmp");
  std::filesystem::copy(std::string(RUN_DIR) + "toolicons", folder.Path("app/toolicons"));
  std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid1.jpg", folder.Path("levels/grid1.jpg"));
  std::filesystem::copy_file(std::string(RUN_DIR) + "levels/grid1.dat", folder.Path("levels/grid1.dat"));
}

}  // namespace munchy::test
