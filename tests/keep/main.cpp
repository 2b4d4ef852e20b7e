// The stores' tests run with the config and data folders pointed at a private folder, so that
// nothing of the user's own settings or scores is read or touched.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>


int main(int argc, char** argv) {
  char pattern[] = "/tmp/munchy-keep-tests-XXXXXX";
  const std::string home = mkdtemp(pattern);
  setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Gulpo");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::system(("rm -rf '" + home + "'").c_str());
  return result;
}
