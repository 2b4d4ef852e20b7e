// The translation tests need a Qt application (the language menu, Qt's standard buttons) but no
// display: they run on the offscreen platform unless another is asked for. Nothing they keep
// reaches the user's own settings.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = "/tmp/munchy-translation-tests-" + std::to_string(getuid());
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  char pattern[] = "/tmp/munchy-translation-home-XXXXXX";
  const std::string home = mkdtemp(pattern);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("MunchyTranslationTests");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  return result;
}
