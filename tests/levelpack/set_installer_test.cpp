// The installer against archives from strangers: every refusal leaves the sets' folder byte for
// byte as it was; a good set installs, a set of the same name waits for replace, and a failure
// half way through writing or renaming leaves nothing behind.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "file_faults.h"
#include "level/level_set.h"
#include "levelpack/set_installer.h"
#include "set_archive_maker.h"
#include "set_install_faults.h"
#include "temp_folder.h"

using namespace munchy::levelpack;
using munchy::testing::ArchiveEntry;
using munchy::testing::ArchiveFormat;
using munchy::testing::GoodSetEntries;
using munchy::testing::LevelDataBytes;
using munchy::testing::LevelPictureBytes;
using munchy::testing::MakeArchive;

namespace fs = std::filesystem;

namespace {

// Every file and folder under dir, by relative path, with its bytes ("<folder>" for folders).
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    all[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path().string());
  }
  return all;
}

std::vector<ArchiveEntry> With(std::vector<ArchiveEntry> entries, const ArchiveEntry& more) {
  entries.push_back(more);
  return entries;
}

class SetInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A set is already there; nothing an install refuses may touch it.
    sets_.Write("Other/grid1.jpg", LevelPictureBytes(7));
    sets_.Write("Other/grid1.dat", LevelDataBytes());
  }

  InstallResult Install(const std::string& archiveBytes, bool replace = false) {
    files_.Write("set.zip", archiveBytes);
    return InstallSetArchive(files_.Path("set.zip"), sets_.Dir(), replace);
  }

  TempFolder sets_;
  TempFolder files_;
};

TEST_F(SetInstallerTest, RefusesHostileArchivesAndWritesNothing) {
  const std::string goodZip = MakeArchive(GoodSetEntries("Mine", 2));
  std::vector<ArchiveEntry> tooMany{{"Many/", {}, ArchiveEntry::Folder, {}}};
  for (int n = 1; n <= 1001; ++n) tooMany.push_back({"Many/grid" + std::to_string(n) + ".dat", "x", ArchiveEntry::File, {}});
  std::vector<ArchiveEntry> bomb = GoodSetEntries("Bomb", 1);
  for (int n = 0; n < 9; ++n) bomb.push_back({"Bomb/tune" + std::to_string(n) + ".mod", std::string(8u << 20, '\0'), ArchiveEntry::File, {}});
  std::string shortData = LevelDataBytes();
  shortData.resize(shortData.size() / 2);
  std::string notJpeg(LevelPictureBytes(1));
  notJpeg[0] = 'B';
  std::string cutJpeg(LevelPictureBytes(1));
  cutJpeg.resize(cutJpeg.size() / 2);
  QImage small(64, 64, QImage::Format_RGB32);
  small.fill(Qt::red);
  QByteArray smallJpeg;
  QBuffer buffer(&smallJpeg);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG");

  struct Case {
    const char* what;
    std::string archive;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"zip slip", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/../../x.dat", "1", ArchiveEntry::File, {}})), "outside the set's folder"},
      {"zip slip at the top", MakeArchive(With(GoodSetEntries("", 1, "Top"), {"../grid2.dat", "1", ArchiveEntry::File, {}})), "outside the set's folder"},
      {"absolute path", MakeArchive(With(GoodSetEntries("Mine", 1), {"/tmp/grid2.dat", "1", ArchiveEntry::File, {}})), "absolute path"},
      {"symbolic link", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", {}, ArchiveEntry::Symlink, "/etc/passwd"})), "symbolic link"},
      {"hard link", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", {}, ArchiveEntry::Hardlink, "/etc/passwd"}), ArchiveFormat::Tar), "hard link"},
      {"fifo", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", {}, ArchiveEntry::Fifo, {}}), ArchiveFormat::TarGz), "pipe"},
      {"device", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", {}, ArchiveEntry::Device, {}}), ArchiveFormat::Tar), "device"},
      {"zip bomb by ratio", MakeArchive(bomb), "more than 64 MB"},
      {"too many entries", MakeArchive(tooMany), "more than 1000 entries"},
      {"a program", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/run.sh", "#!/bin/sh\n", ArchiveEntry::File, {}})), "never holds"},
      {"a hidden file", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/.profile", "x", ArchiveEntry::File, {}})), "never holds"},
      {"a folder deeper down", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/sub/grid2.dat", LevelDataBytes(), ArchiveEntry::File, {}})), "deeper than one folder"},
      {"two folders", MakeArchive(With(GoodSetEntries("Mine", 1), {"Yours/grid2.dat", LevelDataBytes(), ArchiveEntry::File, {}})), "more than one folder"},
      {"a file twice", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid1.dat", LevelDataBytes(), ArchiveEntry::File, {}})), "twice"},
      {"a hidden folder", MakeArchive(GoodSetEntries(".Mine", 1)), "cannot name a level set"},
      {"the game's own name", MakeArchive(GoodSetEntries("Gulpo", 1)), "the game's own levels"},
      {"top level without a name", MakeArchive(GoodSetEntries("", 1)), "does not name its set"},
      {"truncated", goodZip.substr(0, goodZip.size() / 2), "archive"},
      {"truncated tar", MakeArchive(GoodSetEntries("Mine", 2), ArchiveFormat::Tar).substr(0, 9000), "cut short"},
      {"not an archive", std::string("PK\x03\x04 this is no zip at all"), "not a zip or tar archive"},
      {"empty", std::string(), "empty"},
      {"a picture that is not a JPEG", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.jpg", notJpeg, ArchiveEntry::File, {}})), "not a JPEG"},
      {"a picture that does not decode", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.jpg", cutJpeg, ArchiveEntry::File, {}})), "cannot be read as a picture"},
      {"a picture of the wrong size", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.jpg", smallJpeg.toStdString(), ArchiveEntry::File, {}})), "64 x 64"},
      {"a short data file", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", shortData, ArchiveEntry::File, {}})), "of its 14 lines"},
      {"a data file over the cap", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/grid2.dat", std::string(70000, '0'), ArchiveEntry::File, {}})), "larger than 65536"},
      {"no level 1", MakeArchive({{"Mine/grid2.jpg", LevelPictureBytes(), ArchiveEntry::File, {}}, {"Mine/grid2.dat", LevelDataBytes(), ArchiveEntry::File, {}}}), "no level 1"},
  };
  const auto before = Snapshot(sets_.Dir());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const InstallResult result = Install(c.archive);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
    EXPECT_EQ(Snapshot(sets_.Dir()), before);
  }
}

TEST_F(SetInstallerTest, MissingArchiveIsRefusedInPlainWords) {
  const InstallResult result = InstallSetArchive(files_.Path("none.zip"), sets_.Dir(), false);
  EXPECT_EQ(result.outcome, InstallResult::Refused);
  EXPECT_EQ(result.reason, "it does not exist");
}

TEST_F(SetInstallerTest, InstallsAGoodSetFromItsFolderOrItsName) {
  struct Case {
    const char* what;
    std::vector<ArchiveEntry> entries;
    ArchiveFormat format;
    const char* folder;
    int levels;
  };
  const std::vector<Case> cases = {
      {"zip with a folder", GoodSetEntries("Mine", 3, "Not the folder's name"), ArchiveFormat::Zip, "Mine", 3},
      {"zip at the top level", GoodSetEntries("", 2, "../Fancy/ Set"), ArchiveFormat::Zip, "_Fancy_ Set", 2},
      {"gzipped tar", GoodSetEntries("Tarred", 2), ArchiveFormat::TarGz, "Tarred", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const InstallResult result = Install(MakeArchive(c.entries, c.format));
    ASSERT_EQ(result.outcome, InstallResult::Installed) << result.reason;
    EXPECT_EQ(result.setName, c.folder);
    EXPECT_EQ(result.setDir, sets_.Dir() + c.folder + "/");
    for (const ArchiveEntry& entry : c.entries) {
      if (entry.kind != ArchiveEntry::File) continue;
      const std::string name = fs::path(entry.path).filename().string();
      EXPECT_EQ(ReadBytes(result.setDir + name), entry.bytes) << name;
    }
    EXPECT_EQ(munchy::level::ListSetFolder(result.setDir).levels, c.levels);
  }
  // Nothing else appeared beside the sets: no hidden folder left over.
  EXPECT_EQ(sets_.Names(), (std::set<std::string>{"Other", "Mine", "_Fancy_ Set", "Tarred"}));
}

TEST_F(SetInstallerTest, SameNameWaitsForReplace) {
  sets_.Write("Other/set.txt", "name=Old\n");
  const auto before = Snapshot(sets_.Dir());
  const std::vector<ArchiveEntry> entries = GoodSetEntries("Other", 2, "New");
  const InstallResult refused = Install(MakeArchive(entries));
  EXPECT_EQ(refused.outcome, InstallResult::Exists);
  EXPECT_EQ(refused.setDir, sets_.Dir() + "Other/");
  EXPECT_NE(refused.reason.find("already installed"), std::string::npos);
  EXPECT_EQ(Snapshot(sets_.Dir()), before);

  const InstallResult replaced = Install(MakeArchive(entries), true);
  ASSERT_EQ(replaced.outcome, InstallResult::Installed) << replaced.reason;
  EXPECT_EQ(sets_.Names(), std::set<std::string>{"Other"});
  std::map<std::string, std::string> wanted{{"Other", "<folder>"}};
  for (const ArchiveEntry& entry : entries)
    if (entry.kind == ArchiveEntry::File) wanted[entry.path] = entry.bytes;
  EXPECT_EQ(Snapshot(sets_.Dir()), wanted);
}

TEST_F(SetInstallerTest, FailingWriteHalfWayLeavesNothingBehind) {
  const auto before = Snapshot(sets_.Dir());
  static int writes = 0;
  writes = 0;
  munchy::platform::FileWriteCalls failing = munchy::platform::gFileWriteCalls;
  failing.write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (++writes == 3) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  };
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replacing" : "new");
    writes = 0;
    munchy::platform::ScopedFileWriteCalls fault(failing);
    const InstallResult result = Install(MakeArchive(GoodSetEntries(replace ? "Other" : "Mine", 3)), replace);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.reason.find("No space left on device"), std::string::npos) << result.reason;
    EXPECT_EQ(Snapshot(sets_.Dir()), before);
  }
}

TEST_F(SetInstallerTest, FailingRenameKeepsTheInstalledSet) {
  const auto before = Snapshot(sets_.Dir());
  struct Case {
    const char* what;
    int failAt;  // which rename fails: 1 moves the old set aside, 2 puts the new one in place
  };
  static int renames = 0;
  static int failAt = 0;
  for (const Case& c : {Case{"moving the old set aside", 1}, Case{"putting the new set in place", 2}}) {
    SCOPED_TRACE(c.what);
    renames = 0;
    failAt = c.failAt;
    ScopedSetInstallCalls fault({[](const char* from, const char* to) {
      if (++renames == failAt) {
        errno = EIO;
        return -1;
      }
      return std::rename(from, to);
    }});
    const InstallResult result = Install(MakeArchive(GoodSetEntries("Other", 2)), true);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.reason.find("the installed set was not changed"), std::string::npos) << result.reason;
    EXPECT_EQ(Snapshot(sets_.Dir()), before);
  }
}

TEST_F(SetInstallerTest, MakesTheSetsFolderWhenThereIsNone) {
  const std::string nested = sets_.Dir() + "deep/er/";
  files_.Write("set.zip", MakeArchive(GoodSetEntries("Mine", 1)));
  const InstallResult result = InstallSetArchive(files_.Path("set.zip"), nested, false);
  ASSERT_EQ(result.outcome, InstallResult::Installed) << result.reason;
  EXPECT_EQ(result.setDir, nested + "Mine/");
  EXPECT_EQ(munchy::level::ListSetFolder(result.setDir).levels, 1);
}

}  // namespace
