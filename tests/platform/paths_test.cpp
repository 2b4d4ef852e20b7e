// Finding the data folder beside the program or in the installed share folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/paths.h"

using namespace munchy::platform;

namespace fs = std::filesystem;

namespace {

// A throw-away folder tree; entries ending in "/" are folders, "a -> b" is a symbolic link
// named a pointing at b (as written), anything else is an empty file.
class Tree {
 public:
  explicit Tree(const std::vector<std::string>& entries) {
    std::random_device seed;
    root_ = fs::temp_directory_path() / ("munpaths-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    fs::create_directories(root_);
    root_ = fs::canonical(root_);
    for (const std::string& e : entries) {
      const auto arrow = e.find(" -> ");
      if (arrow != std::string::npos) {
        const fs::path link = root_ / e.substr(0, arrow);
        fs::create_directories(link.parent_path());
        fs::create_symlink(e.substr(arrow + 4), link);
      } else if (e.back() == '/') {
        fs::create_directories(root_ / e);
      } else {
        fs::create_directories((root_ / e).parent_path());
        std::ofstream(root_ / e) << "x";
      }
    }
  }
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  ~Tree() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  std::string At(const std::string& relative) const { return (root_ / relative).string(); }
  std::string Dir(const std::string& relative) const { return At(relative) + (relative.empty() ? "" : "/"); }

 private:
  fs::path root_;
};

struct LookupCase {
  const char* name;
  std::vector<std::string> tree;
  const char* programDir;  // relative to the tree
  const char* probe;
  const char* expected;  // the data folder relative to the tree; nullptr when none is found
};

const LookupCase kLookups[] = {
    {"beside the program", {"run/Munchy", "run/images/"}, "run", "images", "run"},
    {"installed share folder", {"usr/bin/Munchy", "usr/share/munchy/images/"}, "usr/bin", "images", "usr/share/munchy"},
    {"beside wins over share", {"usr/bin/images/", "usr/share/munchy/images/"}, "usr/bin", "images", "usr/bin"},
    {"a file as the probe", {"usr/bin/", "usr/share/munchy/start.bmp"}, "usr/bin", "start.bmp", "usr/share/munchy"},
    {"neither place", {"usr/bin/Munchy", "usr/share/munchy/levels/", "usr/bin/levels/"}, "usr/bin", "images", nullptr},
    {"probe in another program's share", {"usr/bin/", "usr/share/other/images/"}, "usr/bin", "images", nullptr},
    {"program folder missing", {"usr/share/munchy/images/"}, "opt/gone/bin", "images", nullptr},
    // A linked bin folder elsewhere: the share folder is the one beside the real bin folder.
    {"through a linked folder",
     {"usr/bin/Munchy", "usr/share/munchy/images/", "home/me/games -> ../../usr/bin", "home/me/share/"},
     "home/me/games",
     "images",
     "usr/share/munchy"},
    {"a trailing slash", {"usr/bin/", "usr/share/munchy/images/"}, "usr/bin/", "images", "usr/share/munchy"},
};

TEST(FindDataDir, FindsBesideThenInstalledOrNamesBothPlaces) {
  for (const LookupCase& c : kLookups) {
    SCOPED_TRACE(c.name);
    Tree tree(c.tree);
    std::string error;
    const std::string found = FindDataDir(tree.At(c.programDir), c.probe, error);
    if (c.expected) {
      EXPECT_EQ(found, tree.Dir(c.expected));
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(found, "");
      // The message names the probe and both places it looked in.
      const std::string dir = fs::path(c.programDir).string();
      const std::string share = fs::path(dir).parent_path().string() + "/share/munchy";
      EXPECT_EQ(error, "\"" + std::string(c.probe) + "\" is neither beside the program in " + tree.Dir(dir) +
                           " nor in " + tree.Dir(share) + ".");
    }
  }
}

TEST(ProgramDirOf, ResolvesALinkedProgramToItsRealFolder) {
  // /usr/local/bin/Munchy -> /opt/munchy/bin/Munchy, the share folder beside the real one.
  Tree tree({"opt/munchy/bin/Munchy", "opt/munchy/share/munchy/images/", "usr/local/bin/Munchy -> ../../../opt/munchy/bin/Munchy"});
  const std::string dir = ProgramDirOf(tree.At("usr/local/bin/Munchy"));
  EXPECT_EQ(dir, tree.Dir("opt/munchy/bin"));
  std::string error;
  EXPECT_EQ(FindDataDir(dir, "images", error), tree.Dir("opt/munchy/share/munchy"));
  // Through the link's own folder the installed data is not found: the resolution matters.
  EXPECT_EQ(FindDataDir(tree.At("usr/local/bin"), "images", error), "");
}

TEST(ProgramDirOf, EmptyForAProgramThatIsNotThere) {
  Tree tree({"bin/"});
  EXPECT_EQ(ProgramDirOf(tree.At("bin/Munchy")), "");
  EXPECT_EQ(ProgramDirOf(""), "");
}

}  // namespace
