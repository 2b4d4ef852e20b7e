/*
 * Runs GoogleTest inside a Qt application, preparing the environment first because Qt picks its
 * platform plugin while the application is constructed. A platform or runtime folder already set
 * is kept; private homes replace the caller's. Returns RUN_ALL_TESTS's result, or 2 when no
 * private home can be made.
 */
#include "offscreen_main.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace munchy::testing {

int RunOffscreen(int argc, char** argv, const OffscreenTests& tests, MakeApplication make) {
  const std::string name = tests.name;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = "/tmp/munchy-" + name + "-tests-" + std::to_string(getuid());
    std::filesystem::create_directories(dir);
    // create_directories follows the umask and leaves an existing folder's mode alone, while Qt
    // expects 0700 here.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  std::string home;
  if (tests.privateConfig || tests.privateData) {
    std::string pattern = "/tmp/munchy-" + name + "-home-XXXXXX";
    // mkdtemp writes the unique name over the X's in pattern itself.
    if (mkdtemp(pattern.data()) == nullptr) return 2;
    home = pattern;
    if (tests.privateConfig) setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    if (tests.privateData) setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  }
  int result = 0;
  {
    // The block destroys the application before its home is removed; make takes argc by reference,
    // so Qt's own options are gone before GoogleTest parses.
    const std::unique_ptr<QGuiApplication> app = make(argc, argv);
    if (tests.organizationName) QGuiApplication::setOrganizationName(tests.organizationName);
    QGuiApplication::setApplicationName(tests.applicationName);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  if (!home.empty()) {
    // With ec, a failed removal neither throws nor changes the result.
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
  }
  return result;
}

int RunOffscreenGuiTests(int argc, char** argv, const OffscreenTests& tests) {
  return RunOffscreen(argc, argv, tests, [](int& count, char** values) {
    return std::make_unique<QGuiApplication>(count, values);
  });
}

}  // namespace munchy::testing
