// The editor's tests need a Qt application (widgets, text on missing tiles) but no
// display: they run on the offscreen platform unless another is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = "/tmp/munchy-editor-tests-" + std::to_string(getuid());
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName("MunchyTests");
  QApplication::setApplicationName("MunED");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
