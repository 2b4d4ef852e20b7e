// The staging folder behind MunED --generate and --generate-set: files written aside and placed
// all at once or not at all, what was there put back when a later step fails, never a folder
// moved aside (it would be removed with the staging folder), and the leftovers of a run cut
// short cleared only once they are old.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "editor/document/staging_folder.h"

namespace fs = std::filesystem;
using namespace munchy::editor;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Our own hidden folders in dir.
int StagingFolders(const std::string& dir) {
  int n = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(".muned-generate-", 0) == 0) ++n;
  return n;
}

class StagingFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
  std::string Folder() const { return tmp_.path().toStdString() + "/"; }

  // A staging folder in Folder() holding a.dat and a.jpg.
  void Stage(StagingFolder& staging) {
    std::string error;
    ASSERT_TRUE(staging.Create(Folder(), error)) << error;
    ASSERT_TRUE(staging.Write("a.dat", "new data", error)) << error;
    ASSERT_TRUE(staging.Write("a.jpg", "new picture", error)) << error;
    ASSERT_TRUE(staging.Flush(error)) << error;
  }

  QTemporaryDir tmp_;
};

TEST_F(StagingFolderTest, PlacesFilesWholeOrPutsBackWhatWasThere) {
  struct Case {
    const char* name;
    bool oldDat;       // a data file is there before
    bool oldJpg;       // a picture is there before
    bool jpgInFolder;  // the picture's target lies in a folder that does not exist
    bool replace;
    bool placed;
    const char* says;  // part of the error
  };
  const Case cases[] = {
      {"both new", false, false, false, false, true, ""},
      {"both replaced", true, true, false, true, true, ""},
      {"a data file in the way", true, false, false, false, false, "a.dat already exists; add --force"},
      {"a picture in the way: the data file placed first is taken back", false, true, false, false, false,
       "a.jpg already exists"},
      {"the second move fails: the first taken back", false, false, true, false, false, "Cannot write"},
      {"the second move fails: the replaced data file put back", true, false, true, true, false, "Cannot write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* f : {"a.dat", "a.jpg"}) fs::remove(Folder() + f);
    if (c.oldDat) WriteAll(Folder() + "a.dat", "old data");
    if (c.oldJpg) WriteAll(Folder() + "a.jpg", "old picture");
    const std::string jpg = c.jpgInFolder ? Folder() + "missing/a.jpg" : Folder() + "a.jpg";
    std::string error;
    {
      StagingFolder staging;
      Stage(staging);
      EXPECT_EQ(staging.PlaceFiles({{"a.dat", Folder() + "a.dat"}, {"a.jpg", jpg}}, c.replace, error), c.placed);
    }
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    if (c.placed) {
      EXPECT_EQ(ReadAll(Folder() + "a.dat"), "new data");
      EXPECT_EQ(ReadAll(jpg), "new picture");
    } else {
      // As it was before: the old file or none.
      EXPECT_EQ(Exists(Folder() + "a.dat"), c.oldDat);
      if (c.oldDat) {
        EXPECT_EQ(ReadAll(Folder() + "a.dat"), "old data");
      }
      EXPECT_EQ(Exists(Folder() + "a.jpg"), c.oldJpg);
      if (c.oldJpg) {
        EXPECT_EQ(ReadAll(Folder() + "a.jpg"), "old picture");
      }
    }
    EXPECT_EQ(StagingFolders(Folder()), 0);
  }
}

TEST_F(StagingFolderTest, NeverMovesAFolderAsideEvenWhenToldToReplace) {
  fs::create_directory(Folder() + "a.jpg");
  WriteAll(Folder() + "a.jpg/keep.txt", "mine");
  std::string error;
  {
    StagingFolder staging;
    Stage(staging);
    EXPECT_FALSE(staging.PlaceFiles({{"a.dat", Folder() + "a.dat"}, {"a.jpg", Folder() + "a.jpg"}}, true, error));
  }
  EXPECT_NE(error.find("a.jpg is a folder"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(Folder() + "a.jpg/keep.txt"), "mine");
  EXPECT_FALSE(Exists(Folder() + "a.dat"));
}

TEST_F(StagingFolderTest, PlacesItselfAsAFolderAndReplacesOnlyWhenAsked) {
  const std::string set = Folder() + "Set";
  std::string error;
  {
    StagingFolder staging;
    Stage(staging);
    ASSERT_TRUE(staging.PlaceAsFolder(set, false, error)) << error;
  }
  EXPECT_EQ(ReadAll(set + "/a.dat"), "new data");
  WriteAll(set + "/a.dat", "old data");
  {
    StagingFolder staging;
    Stage(staging);
    EXPECT_FALSE(staging.PlaceAsFolder(set, false, error));
    EXPECT_NE(error.find("already exists; add --force"), std::string::npos) << error;
  }
  EXPECT_EQ(ReadAll(set + "/a.dat"), "old data");
  {
    StagingFolder staging;
    Stage(staging);
    ASSERT_TRUE(staging.PlaceAsFolder(set, true, error)) << error;
  }
  EXPECT_EQ(ReadAll(set + "/a.dat"), "new data");
  EXPECT_EQ(StagingFolders(Folder()), 0);  // the old set went with the staging folder
}

TEST_F(StagingFolderTest, ClearsOnlyOldLeftovers) {
  for (const char* name : {".muned-generate-old111", ".muned-generate-new222", ".other-old333"}) {
    fs::create_directory(Folder() + name);
    WriteAll(Folder() + name + "/grid1.dat", "left");
  }
  const auto twoHoursAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(Folder() + ".muned-generate-old111", twoHoursAgo);
  fs::last_write_time(Folder() + ".other-old333", twoHoursAgo);
  std::string error;
  StagingFolder staging;
  ASSERT_TRUE(staging.Create(Folder(), error)) << error;
  EXPECT_FALSE(Exists(Folder() + ".muned-generate-old111"));
  EXPECT_TRUE(Exists(Folder() + ".muned-generate-new222"));  // another run's, perhaps still at work
  EXPECT_TRUE(Exists(Folder() + ".other-old333"));           // not ours
}

}  // namespace
