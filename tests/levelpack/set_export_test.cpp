// Export of a set's folder as one zip: what goes in, what stays out, and the round trip through
// the installer that gives back the same files.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"
#include "levelpack/set_exporter.h"
#include "levelpack/set_installer.h"
#include "set_archive_maker.h"
#include "temp_folder.h"

using namespace munchy::levelpack;
using munchy::testing::LevelDataBytes;
using munchy::testing::LevelPictureBytes;

namespace {

// Each test gets two fresh folders: set_ holds the sets and out_ takes the zips, so out_.Names()
// shows everything an export left behind, unfinished files included.
class SetExportTest : public ::testing::Test {
 protected:
  // A set folder "Caves": two levels naming a tune it holds and one it does not, a tune no level
  // names, a description, a half pair and files no set holds.
  void SetUp() override {
    set_.Write("Caves/grid1.jpg", LevelPictureBytes(1));
    set_.Write("Caves/grid1.dat", LevelDataBytes("deep.xm"));
    set_.Write("Caves/grid2.jpg", LevelPictureBytes(2));
    // This tune is not in the folder; a level naming it must not stop the export.
    set_.Write("Caves/grid2.dat", LevelDataBytes("worn_all.mod"));
    set_.Write("Caves/deep.xm", "an xm tune");
    set_.Write("Caves/unused.mod", "nobody plays this");
    set_.Write("Caves/set.txt", "name=Deep Caves\nauthor=Ann\ntext=Down we go\n");
    // Data without its picture: never played, yet a file a set may hold, so it goes into the zip.
    set_.Write("Caves/grid3.dat", LevelDataBytes());
    set_.Write("Caves/notes.txt", "to do");
    set_.Write("Caves/grid1.jpg~", "backup");
  }
  std::string SetDir() const { return set_.Folder() + "Caves/"; }

  TempFolder set_;
  TempFolder out_;
};

TEST_F(SetExportTest, WritesTheSetUnderItsFolder) {
  const ExportResult result = ExportSet(SetDir(), out_.Path("caves.zip"));
  ASSERT_TRUE(result.ok) << result.error;
  SetArchive archive;
  std::string reason;
  ASSERT_TRUE(ReadSetArchive(ReadBytes(out_.Path("caves.zip")), archive, reason)) << reason;
  EXPECT_EQ(archive.folder, "Caves");
  std::vector<std::string> names;
  for (const SetArchiveFile& file : archive.files) {
    names.push_back(file.name);
    EXPECT_EQ(file.bytes, ReadBytes(SetDir() + file.name)) << file.name;
  }
  // Level files come in number order, picture before data, then the tunes that levels name, then
  // set.txt. unused.mod stays out because no level names it, notes.txt and the backup because
  // their names are not those of set files.
  EXPECT_EQ(names, (std::vector<std::string>{"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid3.dat",
                                             "deep.xm", "set.txt"}));
  EXPECT_EQ(result.files, 7);
  // A work file left beside the zip would show up here.
  EXPECT_EQ(out_.Names(), std::set<std::string>{"caves.zip"});
}

TEST_F(SetExportTest, RoundTripThroughTheInstallerGivesTheSameFiles) {
  ASSERT_TRUE(ExportSet(SetDir(), out_.Path("caves.zip")).ok);
  TempFolder sets;
  const InstallResult result = InstallSetArchive(out_.Path("caves.zip"), sets.Folder(), false);
  ASSERT_EQ(result.outcome, InstallResult::Installed) << result.error;
  EXPECT_EQ(result.setDir, sets.Folder() + "Caves/");
  std::map<std::string, std::string> installed, wanted;
  for (const auto& entry : std::filesystem::directory_iterator(result.setDir))
    installed[entry.path().filename().string()] = ReadBytes(entry.path().string());
  for (const char* name : {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid3.dat", "deep.xm", "set.txt"})
    wanted[name] = ReadBytes(SetDir() + name);
  // Comparing whole maps also catches a file too many in the installed folder, not just a missing
  // or changed one.
  EXPECT_EQ(installed, wanted);
}

TEST_F(SetExportTest, RefusesWhatCannotBeASet) {
  set_.Write("Empty/set.txt", "name=Nothing\n");
  // A whole pair, but at number 2: levels count from 1, so this folder has nothing to play and is
  // refused just as the one with no levels is.
  set_.Write("Gap/grid2.jpg", LevelPictureBytes());
  set_.Write("Gap/grid2.dat", LevelDataBytes());
  struct Case {
    const char* what;
    std::string dir;
    std::string zip;
    const char* error;
  };
  // Each error is matched by a part that tells its cause. The last case also shows that an export
  // does not make the folder its zip should go to.
  const std::vector<Case> cases = {
      {"no such folder", set_.Folder() + "None/", out_.Path("a.zip"), "does not exist"},
      {"no levels", set_.Folder() + "Empty/", out_.Path("a.zip"), "holds no level 1"},
      {"no level 1", set_.Folder() + "Gap/", out_.Path("a.zip"), "holds no level 1"},
      {"the archive's folder is missing", SetDir(), out_.Path("none/a.zip"), "Cannot create a file beside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExportResult result = ExportSet(c.dir, c.zip);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
  }
  // After all the refusals the output folder is still empty: no zip, no unfinished file and no
  // folder "none".
  EXPECT_TRUE(out_.Names().empty());
}

// A set unpacked from a stranger's tarball may hold links to the designer's own files: an export
// must carry none of their bytes, and must not wait on a pipe or read a device.
TEST_F(SetExportTest, LeavesOutLinksPipesAndDevicesAndSaysSo) {
  namespace fs = std::filesystem;
  // A text that no regular file of the set holds, so finding it in an exported file shows that a
  // link was followed.
  const std::string secret = "PRIVATE KEY 0123456789";
  set_.Write("private/secret.txt", secret);
  set_.Write("private/grid.dat", LevelDataBytes("leak.mod"));
  // A tune no level names stays out anyway, which would prove nothing about links; naming it gives
  // the exporter a reason to look for it.
  set_.Write("Caves/grid2.dat", LevelDataBytes("leak.mod"));  // names the linked tune
  fs::remove(SetDir() + "set.txt");
  fs::create_symlink("../private/secret.txt", SetDir() + "leak.mod");
  fs::create_symlink("../private/secret.txt", SetDir() + "set.txt");
  fs::create_symlink(set_.Folder() + "private/grid.dat", SetDir() + "grid4.dat");
  fs::create_symlink("../private/secret.txt", SetDir() + "grid4.jpg");
  // Reading /dev/zero never comes to an end, so an exporter that followed this link could not
  // finish by reading the file whole.
  fs::create_symlink("/dev/zero", SetDir() + "grid5.dat");
  fs::create_symlink("../private", SetDir() + "grid6.jpg");
  // Opening a pipe for reading waits for a writer, and none comes here: an exporter that opens the
  // file before it looks at its kind would hang.
  ASSERT_EQ(::mkfifo((SetDir() + "grid3.jpg").c_str(), 0600), 0);
  fs::create_directory(SetDir() + "grid7.dat");

  const ExportResult result = ExportSet(SetDir(), out_.Path("caves.zip"));
  ASSERT_TRUE(result.ok) << result.error;
  SetArchive archive;
  std::string reason;
  ASSERT_TRUE(ReadSetArchive(ReadBytes(out_.Path("caves.zip")), archive, reason)) << reason;
  std::vector<std::string> names;
  for (const SetArchiveFile& file : archive.files) {
    names.push_back(file.name);
    EXPECT_EQ(file.bytes.find(secret), std::string::npos) << file.name;
  }
  // grid3.dat goes in although its picture is a pipe: one file left out does not take its partner
  // with it.
  EXPECT_EQ(names, (std::vector<std::string>{"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid3.dat",
                                             "deep.xm"}));
  EXPECT_EQ(result.files, 6);
  // Numbered files come first, picture before data, then set.txt and then the tune, which differs
  // from the zip's order, where the tunes come before set.txt. Level 4 appears twice because both
  // of its files are links.
  EXPECT_EQ(result.leftOut, (std::vector<LeftOutFile>{{"grid3.jpg", "a named pipe"},
                                                      {"grid4.jpg", "a symbolic link"},
                                                      {"grid4.dat", "a symbolic link"},
                                                      {"grid5.dat", "a symbolic link"},
                                                      {"grid6.jpg", "a symbolic link"},
                                                      {"grid7.dat", "a folder"},
                                                      {"set.txt", "a symbolic link"},
                                                      {"leak.mod", "a symbolic link"}}));
  const std::vector<std::string> lines = DescribeLeftOut(result);
  // Has to stop the test on a wrong count, as lines[7] below would otherwise read past the end.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Left out grid3.jpg: a named pipe, not a regular file");
  EXPECT_EQ(lines[7], "Left out leak.mod: a symbolic link, which an export never follows");
}

// The set's folder itself may be a link, as the game lists a linked folder as a set; its level 1
// pair must be files of its own.
TEST_F(SetExportTest, FollowsALinkedSetFolderButNotALinkedLevelOne) {
  namespace fs = std::filesystem;
  fs::create_directory_symlink(SetDir(), set_.Path("Linked"));
  // Given without a slash at the end, so the path names the link itself and the exporter has to
  // resolve it.
  const ExportResult linked = ExportSet(set_.Path("Linked"), out_.Path("linked.zip"));
  ASSERT_TRUE(linked.ok) << linked.error;
  SetArchive archive;
  std::string reason;
  ASSERT_TRUE(ReadSetArchive(ReadBytes(out_.Path("linked.zip")), archive, reason)) << reason;
  // The link's own name, neither its target's, Caves, nor the description's, Deep Caves.
  EXPECT_EQ(archive.folder, "Linked");
  EXPECT_EQ(linked.files, 7);

  struct Case {
    const char* what;
    const char* link;
  };
  const Case cases[] = {{"a linked picture", "grid1.jpg"}, {"a linked data file", "grid1.dat"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_.Write("Own/grid1.jpg", LevelPictureBytes(1));
    set_.Write("Own/grid1.dat", LevelDataBytes());
    fs::remove(set_.Path("Own/") + c.link);
    // The link leads to a good level 1 file of the same kind, so being a link is the only thing
    // wrong with it.
    fs::create_symlink(SetDir() + c.link, set_.Path("Own/") + c.link);
    const ExportResult result = ExportSet(set_.Path("Own"), out_.Path("own.zip"));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("holds no level 1"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(std::string(c.link) + " is a symbolic link"), std::string::npos) << result.error;
    EXPECT_FALSE(fs::exists(out_.Path("own.zip")));
    // Cleared so that the next case starts without this link and has exactly one linked file of
    // its own.
    fs::remove_all(set_.Path("Own"));
  }
}

// A folder whose own name no set folder may have is named in the zip for its description; a
// description that is a link is not read, so its target's words never name the set.
TEST_F(SetExportTest, ALinkedDescriptionNeverNamesTheSet) {
  namespace fs = std::filesystem;
  set_.Write("private/notes.txt", "name=Bank PIN 1234\n");
  set_.Write(".Hidden/grid1.jpg", LevelPictureBytes(1));
  set_.Write(".Hidden/grid1.dat", LevelDataBytes());
  fs::create_symlink("../private/notes.txt", set_.Path(".Hidden/set.txt"));
  const ExportResult result = ExportSet(set_.Path(".Hidden"), out_.Path("hidden.zip"));
  ASSERT_TRUE(result.ok) << result.error;
  SetArchive archive;
  std::string reason;
  ASSERT_TRUE(ReadSetArchive(ReadBytes(out_.Path("hidden.zip")), archive, reason)) << reason;
  // ".Hidden" cannot name a set, and the linked description, which would come first, is not read.
  // What is left is the folder's own name without its dot.
  EXPECT_EQ(archive.folder, "Hidden");
  EXPECT_EQ(result.leftOut, (std::vector<LeftOutFile>{{"set.txt", "a symbolic link"}}));
}

TEST(SafeSetFolderName, KeepsNamesAFolderCanHave) {
  struct Case {
    const char* name;
    const char* folder;
  };
  // Slashes, backslashes and control characters become '_', then dots and spaces at the front and
  // spaces at the end go. "..." leaves nothing, so a caller must be ready for an empty result and
  // find a name elsewhere. Letters beyond ASCII stay as they are.
  const Case cases[] = {
      {"Deep Caves", "Deep Caves"},
      {"a/b\\c", "a_b_c"},
      {"  ..hidden  ", "hidden"},
      {"tab\there", "tab_here"},
      {"...", ""},
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafeSetFolderName(c.name), c.folder);
  }
  // Cut at 64 bytes, never inside a character: 63 ASCII bytes then a two-byte letter.
  const std::string longName = std::string(63, 'a') + "\xC3\xA9" + "tail";
  // The é would take bytes 64 and 65, so it is dropped whole and the name ends at 63.
  EXPECT_EQ(SafeSetFolderName(longName), std::string(63, 'a'));
}

}  // namespace
