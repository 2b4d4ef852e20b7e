// The installer against archives from strangers: every refusal leaves the sets' folder byte for
// byte as it was; a good set installs, a set of the same name waits for replace, and a failure
// half way through writing or renaming leaves nothing behind.

#include "levelpack/set_installer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <map>

#include "level/set_folder.h"
#include "levelpack/set_exporter.h"
#include "platform/folder_moves.h"
#include "set_archive_maker.h"
#include "temp_folder.h"

using namespace munchy::levelpack;
using munchy::testing::ArchiveEntry;
using munchy::testing::ArchiveFormat;
using munchy::testing::GoodSetEntries;
using munchy::testing::LevelDataBytes;
using munchy::testing::LevelPictureBytes;
using munchy::testing::MakeArchive;
using munchy::testing::MakeRawZip;
using munchy::testing::RawZipEntries;
using munchy::testing::RawZipEntry;

namespace fs = std::filesystem;

namespace {

// Every file and folder under dir, by relative path, with its bytes ("<folder>" for folders).
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  // Two snapshots are equal only when names, kinds and contents agree, so one comparison finds an
  // entry added, lost or changed. The map sorts by path, which makes the order of the directory
  // walk irrelevant.
  std::map<std::string, std::string> all;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    // A pipe is never opened: a read would wait for a writer.
    all[name] = entry.is_directory()   ? "<folder>"
                : entry.is_fifo()      ? "<pipe>"
                : entry.is_symlink()   ? "<link to " + fs::read_symlink(entry.path()).string() + ">"
                                       : ReadBytes(entry.path().string());
  }
  return all;
}

// Adds one entry to a copy of the list. The bad entry thus comes after good ones, and an installer
// that wrote files as it read them would already have left some behind by the time it refused.
template <typename Entry>
std::vector<Entry> With(std::vector<Entry> entries, const Entry& more) {
  entries.push_back(more);
  return entries;
}

// The entries as "tar -cf set.tar ." writes them: each path after "./", and "./" itself first.
std::vector<ArchiveEntry> DotSlash(std::vector<ArchiveEntry> entries) {
  for (ArchiveEntry& entry : entries) entry.path = "./" + entry.path;
  // Put in after the loop, or it would get the prefix too and become "././".
  entries.insert(entries.begin(), {"./", {}, ArchiveEntry::Folder, {}});
  return entries;
}

// Archives lie in files_ and sets in sets_, so a snapshot of the sets' folder never includes the
// archive being installed.
class SetInstallerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A set is already there; nothing an install refuses may touch it.
    sets_.Write("Other/grid1.jpg", LevelPictureBytes(7));
    sets_.Write("Other/grid1.dat", LevelDataBytes());
  }

  InstallResult Install(const std::string& archiveBytes, bool replace = false,
                        const SetInstallCalls& calls = kRealSetInstallCalls) {
    // Every archive is called set.zip, tars included, so the installer has to tell the format from
    // the bytes and not from the name.
    files_.Write("set.zip", archiveBytes);
    return InstallSetArchive(files_.Path("set.zip"), sets_.Folder(), replace, calls);
  }

  TempFolder sets_;
  TempFolder files_;
};

TEST_F(SetInstallerTest, RefusesHostileArchivesAndWritesNothing) {
  const std::string goodZip = MakeArchive(GoodSetEntries("Mine", 2));
  std::vector<ArchiveEntry> tooMany{{"Many/", {}, ArchiveEntry::Folder, {}}};
  // 1,001 files are past the limit of 1000 entries whether or not the folder's own entry is
  // counted.
  for (int n = 1; n <= 1001; ++n) tooMany.push_back({"Many/grid" + std::to_string(n) + ".dat", "x", ArchiveEntry::File, {}});
  std::vector<ArchiveEntry> bomb = GoodSetEntries("Bomb", 1);
  // Nine tunes of 8 MB come to 72 MB unpacked, past the 64 MB limit, though no single one is near
  // it: the limit has to cover the sum. Runs of zeros pack very small, so the size of the archive
  // gives no warning.
  for (int n = 0; n < 9; ++n) bomb.push_back({"Bomb/tune" + std::to_string(n) + ".mod", std::string(8u << 20, '\0'), ArchiveEntry::File, {}});
  // Half of a good data file, so that some of its 14 lines are missing.
  std::string shortData = LevelDataBytes();
  shortData.resize(shortData.size() / 2);
  // Two ways for a picture to be bad: a wrong first byte fails the look at the file's start, while
  // the cut file below starts as a JPEG should and fails only when it is decoded.
  std::string notJpeg(LevelPictureBytes(1));
  notJpeg[0] = 'B';
  std::string cutJpeg(LevelPictureBytes(1));
  cutJpeg.resize(cutJpeg.size() / 2);
  // A complete JPEG made in memory, so that nothing but its size of 64 x 64 can be the cause of
  // the refusal.
  QImage small(64, 64, QImage::Format_RGB32);
  small.fill(Qt::red);
  QByteArray smallJpeg;
  QBuffer buffer(&smallJpeg);
  buffer.open(QIODevice::WriteOnly);
  small.save(&buffer, "JPG");

  struct Case {
    const char* what;
    std::string archive;
    // A part of the message that belongs to one check, so an archive refused for some other cause
    // fails its case.
    const char* reason;
  };
  // Where an entry is added to a good set, that entry is the only thing wrong. Hard links, pipes
  // and devices are packed as tar, a format that has entry kinds for them. The cases with an
  // escape sequence or a line break in the folder's name matter because the name may be printed:
  // it could clear a terminal or fake a line of output.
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
      {"an encrypted entry", MakeRawZip(With(RawZipEntries(GoodSetEntries("Mine", 1), 0), RawZipEntry{"Mine/grid2.dat", std::string(12, 'k') + LevelDataBytes(), 0x0001, false})), "\"Mine/grid2.dat\" is encrypted"},
      {"a folder ending in a space", MakeArchive(GoodSetEntries("Mine ", 1)), "cannot name a level set"},
      {"a folder starting with a space", MakeArchive(GoodSetEntries(" Mine", 1)), "cannot name a level set"},
      {"a folder that clears the terminal", MakeArchive(GoodSetEntries("Mine\x1b[2J", 1)), "cannot name a level set"},
      {"a folder with a line break", MakeArchive(GoodSetEntries("Mine\nInstalled the level set", 1)), "cannot name a level set"},
      {"a tar with latin-1 names", MakeArchive(GoodSetEntries("H\xF6hlen", 1), ArchiveFormat::Tar), "not UTF-8 text"},
      {"a zip flagging names UTF-8 that are not", MakeRawZip(RawZipEntries(GoodSetEntries("H\xF6hlen", 1), 0x0800)), "cannot be read as text"},
      {"\"./\" as a file", MakeArchive(With(GoodSetEntries("", 1, "Top"), {"./", "x", ArchiveEntry::File, {}}), ArchiveFormat::Tar), "cannot be read as text"},
      {"\"./\" then \"..\"", MakeArchive(With(GoodSetEntries("Mine", 1), {"./../grid2.dat", "1", ArchiveEntry::File, {}}), ArchiveFormat::Tar), "outside the set's folder"},
      {"\"./\" in the middle", MakeArchive(With(GoodSetEntries("Mine", 1), {"Mine/./grid2.dat", "1", ArchiveEntry::File, {}}), ArchiveFormat::Tar), "no set folder holds"},
  };
  // One snapshot serves all the cases, since no refusal may change anything.
  const auto before = Snapshot(sets_.Folder());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const InstallResult result = Install(c.archive);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
    // Compared after each archive and not once at the end, so that leftovers are charged to the
    // archive that caused them.
    EXPECT_EQ(Snapshot(sets_.Folder()), before);
  }
}

TEST_F(SetInstallerTest, MissingArchiveIsRefusedInPlainWords) {
  const InstallResult result = InstallSetArchive(files_.Path("none.zip"), sets_.Folder(), false);
  EXPECT_EQ(result.outcome, InstallResult::Refused);
  // The whole text is compared, which shows that it carries neither the path nor a system error's
  // words.
  EXPECT_EQ(result.error, "it does not exist");
}

TEST_F(SetInstallerTest, InstallsAGoodSetFromItsFolderOrItsName) {
  struct Case {
    const char* what;
    std::vector<ArchiveEntry> entries;
    ArchiveFormat format;
    const char* folder;
    int levels;
  };
  // A folder in the archive names the set, whatever its description says. Without one the
  // description does, made fit for a folder: in "../Fancy/ Set" the slashes become '_' and the
  // leading dots go, which gives "_Fancy_ Set". A "./" in front counts as no folder, so "./" alone
  // falls back on the description and "./Dotted/" gives Dotted.
  const std::vector<Case> cases = {
      {"zip with a folder", GoodSetEntries("Mine", 3, "Not the folder's name"), ArchiveFormat::Zip, "Mine", 3},
      {"zip at the top level", GoodSetEntries("", 2, "../Fancy/ Set"), ArchiveFormat::Zip, "_Fancy_ Set", 2},
      {"gzipped tar", GoodSetEntries("Tarred", 2), ArchiveFormat::TarGz, "Tarred", 2},
      {"tar made inside the set's folder", DotSlash(GoodSetEntries("", 2, "Inside")), ArchiveFormat::Tar, "Inside", 2},
      {"tar of \"./Folder\"", DotSlash(GoodSetEntries("Dotted", 1)), ArchiveFormat::Tar, "Dotted", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const InstallResult result = Install(MakeArchive(c.entries, c.format));
    ASSERT_EQ(result.outcome, InstallResult::Installed) << result.error;
    EXPECT_EQ(result.setName, c.folder);
    EXPECT_EQ(result.setDir, sets_.Folder() + c.folder + "/");
    for (const ArchiveEntry& entry : c.entries) {
      // Folder entries carry no bytes to compare.
      if (entry.kind != ArchiveEntry::File) continue;
      // Drops "Mine/", "./" or both, as the files all land directly in the set's folder.
      const std::string name = fs::path(entry.path).filename().string();
      EXPECT_EQ(ReadBytes(result.setDir + name), entry.bytes) << name;
    }
    EXPECT_EQ(munchy::level::ListSetFolder(result.setDir).levels, c.levels);
  }
  // Nothing else appeared beside the sets: no hidden folder left over.
  EXPECT_EQ(sets_.Names(), (std::set<std::string>{"Other", "Mine", "_Fancy_ Set", "Tarred", "Inside", "Dotted"}));
}

TEST_F(SetInstallerTest, SameNameWaitsForReplace) {
  // Makes the installed set differ from the new one, so that the snapshot below can tell a kept
  // set from a replaced one.
  sets_.Write("Other/set.txt", "name=Old\n");
  const auto before = Snapshot(sets_.Folder());
  const std::vector<ArchiveEntry> entries = GoodSetEntries("Other", 2, "New");
  const InstallResult refused = Install(MakeArchive(entries));
  // Exists is an outcome apart from Refused: nothing is wrong with the archive, and the same call
  // with replace set succeeds, as shown below.
  EXPECT_EQ(refused.outcome, InstallResult::Exists);
  EXPECT_EQ(refused.setDir, sets_.Folder() + "Other/");
  EXPECT_NE(refused.error.find("already installed"), std::string::npos);
  EXPECT_EQ(Snapshot(sets_.Folder()), before);

  const InstallResult replaced = Install(MakeArchive(entries), true);
  ASSERT_EQ(replaced.outcome, InstallResult::Installed) << replaced.error;
  // The old set must be gone altogether, with no copy left under another name.
  EXPECT_EQ(sets_.Names(), std::set<std::string>{"Other"});
  // Built from the archive's entries alone, so a file of the old set that survived the replacement
  // would be one too many and fail the comparison.
  std::map<std::string, std::string> wanted{{"Other", "<folder>"}};
  for (const ArchiveEntry& entry : entries)
    if (entry.kind == ArchiveEntry::File) wanted[entry.path] = entry.bytes;
  EXPECT_EQ(Snapshot(sets_.Folder()), wanted);
}

TEST_F(SetInstallerTest, FailingWriteHalfWayLeavesNothingBehind) {
  const auto before = Snapshot(sets_.Folder());
  // Static, so that the lambda below can count without a capture, which a plain function pointer
  // does not allow. It outlives a run and therefore has to be set back to 0.
  static int writes = 0;
  writes = 0;
  SetInstallCalls failing = kRealSetInstallCalls;
  failing.files.write = [](int fd, const void* data, size_t size) -> ssize_t {
    // The third write fails as on a full disk. Two have gone through by then, so the installer has
    // something to clear away.
    if (++writes == 3) {
      errno = ENOSPC;
      return -1;
    }
    return ::write(fd, data, size);
  };
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replacing" : "new");
    // Without this the second run would start at 3, its first write would be number 4, and none
    // would fail.
    writes = 0;
    // When replacing, the set at stake is the installed Other, which must keep its files;
    // otherwise it is the new Mine, which must not appear even in part.
    const InstallResult result = Install(MakeArchive(GoodSetEntries(replace ? "Other" : "Mine", 3)), replace, failing);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
    EXPECT_EQ(Snapshot(sets_.Folder()), before);
  }
}

TEST_F(SetInstallerTest, FailingRenameKeepsTheInstalledSet) {
  const auto before = Snapshot(sets_.Folder());
  struct Case {
    const char* what;
    bool swaps;  // whether the file system swaps two folders in one step
    int failAt;  // which rename fails: with a swap, 1 is the swap; without, 1 moves the old set
                 // aside and 2 puts the new one in place
  };
  // Static for the same reason as the write counter above: the replaced calls below take no
  // captures. All three are set afresh for each case.
  static int renames = 0;
  static int failAt = 0;
  static bool swaps = true;
  for (const Case& c : {Case{"swapping the sets", true, 1}, Case{"moving the old set aside", false, 1},
                        Case{"putting the new set in place", false, 2}}) {
    SCOPED_TRACE(c.what);
    renames = 0;
    failAt = c.failAt;
    swaps = c.swaps;
    // Starts from the real calls and replaces only those that move folders, so the files
    // themselves are written as usual.
    SetInstallCalls calls = kRealSetInstallCalls;
    calls.exchange = [](const char* first, const char* second) {
      // With swaps false the || ends before ++renames, so the failed swap is not counted and
      // number 1 is the move of the old set. With swaps true this call is number 1 and fails
      // itself.
      if (!swaps || ++renames == failAt) {
        // EINVAL says that the file system cannot swap, and the installer goes on with two
        // renames. EIO is a real failure and must end the install: if it too led to the two
        // renames, those would be numbers 2 and 3, would succeed, and the set would be replaced.
        errno = swaps ? EIO : EINVAL;
        return -1;
      }
      return munchy::platform::ExchangePaths(first, second);
    };
    calls.rename = [](const char* from, const char* to) {
      if (++renames == failAt) {
        errno = EIO;
        return -1;
      }
      return std::rename(from, to);
    };
    // Shares its counter with the plain rename, so failAt means the same step whichever of the two
    // calls the installer uses for it.
    calls.renameNoReplace = [](const char* from, const char* to) {
      if (++renames == failAt) {
        errno = EIO;
        return -1;
      }
      return munchy::platform::RenameNoReplace(from, to);
    };
    const InstallResult result = Install(MakeArchive(GoodSetEntries("Other", 2)), true, calls);
    EXPECT_EQ(result.outcome, InstallResult::Refused);
    EXPECT_NE(result.error.find("the installed set was not changed"), std::string::npos) << result.error;
    // In the third case the old set has already been moved aside when the second rename fails. An
    // unchanged snapshot means that it was moved back, which is rename 3 and allowed to succeed,
    // and that the new files were removed.
    EXPECT_EQ(Snapshot(sets_.Folder()), before);
  }
}

TEST_F(SetInstallerTest, MakesTheSetsFolderWhenThereIsNone) {
  // Two folders deep, so making only the last one would fail.
  const std::string nested = sets_.Folder() + "deep/er/";
  files_.Write("set.zip", MakeArchive(GoodSetEntries("Mine", 1)));
  const InstallResult result = InstallSetArchive(files_.Path("set.zip"), nested, false);
  ASSERT_EQ(result.outcome, InstallResult::Installed) << result.error;
  EXPECT_EQ(result.setDir, nested + "Mine/");
  EXPECT_EQ(munchy::level::ListSetFolder(result.setDir).levels, 1);
}

// Names are UTF-8 whatever the locale, the C locale included: our own export (its names are
// UTF-8 with no flag), a zip that flags its names as UTF-8 (as Python's zipfile writes), and a
// zip from Windows whose names are code page 437 with no flag.
TEST_F(SetInstallerTest, NamesAreUtf8InAnyLocale) {
  TempFolder exported;
  // Written to disk once; each locale below then makes its own export from this folder.
  for (const ArchiveEntry& entry : GoodSetEntries("H\u00F6hlen", 2))
    if (entry.kind == ArchiveEntry::File) exported.Write(entry.path, entry.bytes);
  const std::string ownExport = exported.Path("own.zip");
  // Kept as a string, since a later setlocale call may overwrite what the returned pointer leads
  // to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  struct Case {
    const char* what;
    std::string archive;
    const char* folder;
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    // Not every system has C.UTF-8, so a locale that cannot be set is skipped; C itself is always
    // there.
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    // Exported again under each locale, because writing the names must not depend on it any more
    // than reading them does.
    const ExportResult exportResult = ExportSet(exported.Path("H\u00F6hlen"), ownExport);
    ASSERT_TRUE(exportResult.ok) << exportResult.error;
    // 0x0800 is the zip format's flag for UTF-8 names. Without it, names that are valid UTF-8 are
    // still taken as such, and others as code page 437, where byte 94 is ö, AE is « and AF is ».
    // The literal is split after \xAE because the 2 would otherwise be read as part of the escape.
    const std::vector<Case> cases = {
        {"our own export", ReadBytes(ownExport), "H\u00F6hlen"},
        {"a zip flagging its names UTF-8", MakeRawZip(RawZipEntries(GoodSetEntries("Grotte M\u00FCll", 1), 0x0800)), "Grotte M\u00FCll"},
        {"a zip of code page 437 names", MakeRawZip(RawZipEntries(GoodSetEntries("H\x94hlen \xAE" "2\xAF", 1), 0)), "H\u00F6hlen \u00AB2\u00BB"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(locale) + ": " + c.what);
      const InstallResult result = Install(c.archive);
      ASSERT_EQ(result.outcome, InstallResult::Installed) << result.error;
      EXPECT_EQ(result.setName, c.folder);
      EXPECT_GE(munchy::level::ListSetFolder(result.setDir).levels, 1);
      // The second locale installs the same names again, and with these folders still there the
      // outcome would be Exists.
      fs::remove_all(result.setDir);
    }
  }
  std::setlocale(LC_ALL, saved.c_str());
}

// What lies where the set would go and is no installed set is named, and left as it was,
// replace or not: a link is never followed nor replaced.
TEST_F(SetInstallerTest, ALinkOrFileWhereTheSetGoesIsNamedAndLeftAlone) {
  TempFolder elsewhere;
  elsewhere.Write("Theirs/grid1.dat", "their own");
  struct Case {
    const char* what;
    // Puts the obstacle at place; target is used only by the link that leads to a folder
    // elsewhere.
    void (*make)(const std::string& place, const std::string& target);
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a dangling link", [](const std::string& place, const std::string&) { fs::create_symlink("/nonexistent/set", place); },
       "\"Mine\" in " , },
      {"a link to a folder elsewhere", [](const std::string& place, const std::string& target) { fs::create_directory_symlink(target, place); },
       "\"Mine\" in "},
      {"a plain file", [](const std::string& place, const std::string&) { std::ofstream(place) << "notes"; }, "\"Mine\" in "},
      {"a pipe", [](const std::string& place, const std::string&) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }, "\"Mine\" in "},
  };
  for (const Case& c : cases) {
    for (bool replace : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (replace ? ", replacing" : ""));
      const std::string place = sets_.Path("Mine");
      c.make(place, elsewhere.Path("Theirs"));
      // Taken after the obstacle is made, so that the obstacle itself is among the things that
      // must not change.
      const auto before = Snapshot(sets_.Folder());
      const InstallResult result = Install(MakeArchive(GoodSetEntries("Mine", 1)), replace);
      EXPECT_EQ(result.outcome, InstallResult::Refused);
      // Those words go with the Exists outcome, where replacing helps. Here it does not, so the
      // message must not suggest it.
      EXPECT_EQ(result.error.find("already installed"), std::string::npos) << result.error;
      const std::string what = c.what;
      // The message has to give the name, the folder and the kind of thing in the way. Both links
      // are told as links, whether their target exists or not.
      EXPECT_NE(result.error.find(std::string(c.said) + sets_.Folder() + " is " +
                                   (what == "a plain file" ? "a file"
                                    : what == "a pipe"     ? "neither a folder nor a file"
                                                           : "a symbolic link")),
                std::string::npos)
          << result.error;
      EXPECT_EQ(Snapshot(sets_.Folder()), before);
      // The snapshot covers only the sets' folder, so the link's target is checked by itself.
      EXPECT_EQ(ReadBytes(elsewhere.Path("Theirs/grid1.dat")), "their own");
      // Removes a link and not what it leads to, so the next run finds the place free and Theirs
      // still whole.
      fs::remove(place);
    }
  }
}

}  // namespace
