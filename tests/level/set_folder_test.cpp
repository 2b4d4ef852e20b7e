/*
 * Checks how a level set's folder is described, listed and named, largely by writing small files
 * into a fresh temporary folder and comparing what the readers give back. The description tests
 * send bytes through ParseSetDescription and FormatSetDescription and hold both to
 * kSetDescriptionCap, with the folder's name as the fallback when no description can be read. The
 * listing tests compare ListSetFolder with wanted counts and, where links are involved, with
 * CountLevels as well. The tests of names need no files, but the one on the user's folder changes
 * XDG_DATA_HOME for the whole process and puts it back.
 */
#include "level/set_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "level/level_file.h"
#include "tests/support/temp_folder.h"

using namespace munchy::level;

namespace {

TEST(SetDescription, ReadsTheKeysAndRefusesWhatIsNoDescription) {
  struct Case {
    const char* what;
    std::string bytes;
    bool reads;
    SetDescription want;
  };
  // The NUL case passes its length, 8, because a string made from the bare literal would end at
  // the NUL and read as a good "name=A".
  const std::vector<Case> cases = {
      {"all three, LF", "name=Night Run\nauthor=Ada\ntext=Eight mazes\n", true, {"Night Run", "Ada", "Eight mazes"}},
      {"CR LF, spaces, comment, unknown key", "# mine\r\n name = Dots \r\nwho=x\r\n\r\n", true, {"Dots", "", ""}},
      {"first of a key counts", "name=A\nname=B\n", true, {"A", "", ""}},
      {"'=' inside the text", "name=A\ntext=1+1=2\n", true, {"A", "", "1+1=2"}},
      {"no name", "author=Ada\n", false, {}},
      {"empty name", "name=\n", false, {}},
      {"a line with no '='", "name=A\nhello\n", false, {}},
      {"a NUL byte", std::string("name=A\0\n", 8), false, {}},
      {"over the cap", "name=A\ntext=" + std::string(kSetDescriptionCap, 'x'), false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old values tell the outcomes apart: a refusal must leave all three in place, while a
    // success must overwrite all three, so a key the bytes lack comes back empty and not as "old".
    SetDescription got{"old", "old", "old"};
    EXPECT_EQ(ParseSetDescription(c.bytes, got), c.reads);
    EXPECT_EQ(got, c.reads ? c.want : (SetDescription{"old", "old", "old"}));
  }
}

TEST(SetDescription, AFieldCannotAddALineAndTheFileReadsBack) {
  // A raw line break in a field would start a line of its own in the file, and "lines" with no '='
  // would make the whole description unreadable. Each break becomes one space. "text=no" survives
  // because only the first '=' of a line parts key from value.
  const SetDescription written{"Two\nlines", "A\rB", "text=no"};
  SetDescription read;
  ASSERT_TRUE(ParseSetDescription(FormatSetDescription(written), read));
  EXPECT_EQ(read, (SetDescription{"Two lines", "A B", "text=no"}));
}

// What fits is what a reader takes: the whole file's UTF-8 bytes against the reader's cap.
TEST(SetDescription, WhatFitsTheFileIsWhatAReaderTakes) {
  // "name=" "\nauthor=" "\ntext=" "\n" take 20 bytes; "é" takes two, "🐉" four.
  const std::string name = "Caves", author = "Zo\xC3\xA9";
  // The name takes 5 bytes and the author 4, so the text may have the cap less 29.
  const std::size_t room = kSetDescriptionCap - 20 - name.size() - author.size();
  struct Case {
    const char* what;
    std::string text;
    bool fits;
  };
  // The room % 4 ASCII bytes fill what whole four-byte characters cannot, so that text is exactly
  // room bytes long whatever the cap: a room of 4067 gives 3 + 4 * 1016. The last case has room +
  // 1 bytes but only room characters, so counting characters would wrongly pass it.
  const std::vector<Case> cases = {
      {"one byte short of the cap", std::string(room - 1, 'x'), true},
      {"the cap exactly", std::string(room, 'x'), true},
      {"one byte past", std::string(room + 1, 'x'), false},
      {"the cap exactly, in four-byte characters and ASCII",
       std::string(room % 4, 'x') + [&] {
         std::string dragons;
         for (std::size_t i = 0; i < room / 4; ++i) dragons += "\xF0\x9F\x90\x89";
         return dragons;
       }(),
       true},
      {"a two-byte character past", std::string(room - 1, 'x') + "\xC3\xA9", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SetDescription d{name, author, c.text};
    EXPECT_EQ(FitsSetDescriptionFile(d), c.fits);
    SetDescription read;
    // Parsed even when the text is said not to fit: the check made before writing and the reader
    // must draw the line at the same byte.
    EXPECT_EQ(ParseSetDescription(FormatSetDescription(d), read), c.fits);
    if (c.fits) {
      EXPECT_EQ(read, d);
    }
  }
}

TEST(SetDescription, AMissingOrBrokenFileGivesTheFolderName) {
  TempFolder folder;
  folder.Write("Caves/grid1.jpg", "x");
  folder.Write("Broken/set.txt", "just words");
  folder.Write("Good/set.txt", "name=Good One\nauthor=Bo\n");
  EXPECT_EQ(ReadSetDescription(folder.Path("Caves")), (SetDescription{"Caves", "", ""}));
  // With a slash at the end the path's last part is empty, so the name has to come from the part
  // before it.
  EXPECT_EQ(ReadSetDescription(folder.Path("Caves") + "/"), (SetDescription{"Caves", "", ""}));
  EXPECT_EQ(ReadSetDescription(folder.Path("Broken")), (SetDescription{"Broken", "", ""}));
  EXPECT_EQ(ReadSetDescription(folder.Path("Good")), (SetDescription{"Good One", "Bo", ""}));
}

TEST(SetListing, CountsAsTheGameDoesAndNamesWhatIsNeverPlayed) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    SetListing want;
  };
  // Levels count up from 1 and stop at the first number without both files. With pairs 1 and 3 the
  // count is 1 and level 3 is unplayed though whole. With grid1.dat alone the count is 0, so 1 and
  // 2 are both unplayed and only 1 is a half pair.
  const std::vector<Case> cases = {
      {"empty", {}, {0, {}, {}}},
      {"two pairs", {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat"}, {2, {}, {}}},
      {"a gap", {"grid1.jpg", "grid1.dat", "grid3.jpg", "grid3.dat"}, {1, {3}, {}}},
      {"a picture alone", {"grid1.jpg", "grid1.dat", "grid2.jpg"}, {1, {2}, {2}}},
      {"a data file alone ends the count", {"grid1.dat", "grid2.jpg", "grid2.dat"}, {0, {1, 2}, {1}}},
      {"other names are not levels",
       {"grid1.jpg", "grid1.dat", "grid02.jpg", "grid2.JPG", "grid2.dat.bak", "tune.mod", "set.txt"},
       {1, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    // One byte will do: the listing goes by the files' names, not by what they hold.
    for (const std::string& name : c.files) folder.Write(name, "x");
    const SetListing got = ListSetFolder(folder.Folder());
    EXPECT_EQ(got.levels, c.want.levels);
    EXPECT_EQ(got.unplayed, c.want.unplayed);
    EXPECT_EQ(got.halfPairs, c.want.halfPairs);
  }
}

// A set unpacked from a stranger's tarball may hold links where its files should be. What lies in
// the folder is what counts: a linked picture or data file is not there, a linked description is
// not read and the folder's name stands in, whatever the link leads to.
TEST(SetListing, ALinkInTheFolderIsNotFollowed) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    const char* link;    // the set's file that is a link
    const char* target;  // where it leads, under the folder beside the set
    SetListing want;
    std::string name;
  };
  // Each set starts as three whole pairs. Taking away grid2.jpg ends the count at 1, makes 2 a
  // half pair and leaves 2 and 3 unplayed. A linked description keeps the count at 3 and changes
  // only the name, from Caves to Set.
  const std::vector<Case> cases = {
      {"a linked picture", "grid2.jpg", "private/grid2.jpg", {1, {2, 3}, {2}}, "Caves"},
      {"a linked data file", "grid2.dat", "private/grid2.dat", {1, {2, 3}, {2}}, "Caves"},
      {"a linked first picture", "grid1.jpg", "private/grid2.jpg", {0, {1, 2, 3}, {1}}, "Caves"},
      {"a link leading nowhere", "grid2.dat", "private/gone.dat", {1, {2, 3}, {2}}, "Caves"},
      {"a linked description", "set.txt", "private/notes.txt", {3, {}, {}}, "Set"},
      {"a description linked to a device", "set.txt", "/dev/zero", {3, {}, {}}, "Set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    for (const char* name : {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat", "grid3.jpg", "grid3.dat"})
      folder.Write(std::string("Set/") + name, "x");
    folder.Write("Set/set.txt", "name=Caves\n");
    folder.Write("private/grid2.jpg", "x");
    folder.Write("private/grid2.dat", "x");
    // A reader that followed the links would give itself away: the count would stay at 3, or the
    // set would get this name.
    folder.Write("private/notes.txt", "name=Bank PIN 1234\n");
    // The regular file goes first, since create_symlink fails where the name is taken.
    fs::remove(folder.Path("Set/") + c.link);
    // The system resolves a relative target from the link's own folder, so a target beside the set
    // gets the temporary folder's path in front.
    const std::string target = c.target[0] == '/' ? std::string(c.target) : folder.Path(c.target);
    fs::create_symlink(target, folder.Path("Set/") + c.link);

    const SetListing got = ListSetFolder(folder.Path("Set"));
    EXPECT_EQ(got.levels, c.want.levels);
    EXPECT_EQ(got.unplayed, c.want.unplayed);
    EXPECT_EQ(got.halfPairs, c.want.halfPairs);
    EXPECT_EQ(CountLevels(folder.Folder() + "Set/"), c.want.levels) << "the game's count agrees";
    EXPECT_EQ(ReadSetDescription(folder.Path("Set")).name, c.name);
  }
}

// The set's folder itself may be a link, which the user put there: the set is read through it.
TEST(SetListing, ALinkedSetFolderIsFollowed) {
  TempFolder folder;
  for (const char* name : {"grid1.jpg", "grid1.dat", "grid2.jpg", "grid2.dat"})
    folder.Write(std::string("Set/") + name, "x");
  folder.Write("Set/set.txt", "name=Caves\n");
  std::filesystem::create_directory_symlink(folder.Path("Set"), folder.Path("Linked"));
  // Asked with and without the slash: the bare path can name the link itself, while a slash at the
  // end makes the system resolve it.
  EXPECT_EQ(ListSetFolder(folder.Path("Linked")).levels, 2);
  EXPECT_EQ(ListSetFolder(folder.Path("Linked") + "/").levels, 2);
  EXPECT_EQ(CountLevels(folder.Path("Linked") + "/"), 2);
  EXPECT_EQ(ReadSetDescription(folder.Path("Linked")).name, "Caves");
}

TEST(SetFileNames, OnlyWhatASetHolds) {
  struct Case {
    const char* name;
    bool setFile;
  };
  // Level numbers start at 1 and have no leading zero. Tunes go by their ending in either case,
  // but need a name before it.
  const std::vector<Case> cases = {
      {"grid1.jpg", true},  {"grid12.dat", true},  {"set.txt", true},     {"tune1.mod", true},
      {"Song.OGG", true},   {"grid0.jpg", false},  {"grid01.jpg", false}, {"grid1.png", false},
      {"run.sh", false},    {".hidden.mod", false}, {"a/b.mod", false},   {"grid99999.jpg", false},
      {"mod", false},       {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSetFileName(c.name), c.setFile);
  }
}

TEST(SetFolders, TheUserFolderFollowsXdg) {
  // Copied into a string, as setenv may invalidate the pointer getenv gave; the value is put back
  // further down for the tests that follow.
  const std::string savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  // The slash at the end must not be doubled in the result.
  setenv("XDG_DATA_HOME", "/data/", 1);
  EXPECT_EQ(UserSetsDir(), "/data/Gulpo/levels/");
  setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as XDG says
  EXPECT_EQ(UserSetsDir(), std::string(std::getenv("HOME")) + "/.local/share/Gulpo/levels/");
  if (savedData.empty()) unsetenv("XDG_DATA_HOME"); else setenv("XDG_DATA_HOME", savedData.c_str(), 1);

  EXPECT_TRUE(IsSetFolderName("Night Run"));
  for (const char* bad : {"", ".", "..", ".hidden", "a/b"}) EXPECT_FALSE(IsSetFolderName(bad)) << bad;
  // Spaces at either end, which no safe folder name keeps.
  for (const char* bad : {"Night Run ", " Night Run", " "}) EXPECT_FALSE(IsSetFolderName(bad)) << bad;
  EXPECT_TRUE(IsSetFolderName("H\u00F6hlen"));
  // SafeSetFolderName cuts its names at 64 bytes, so 65 is one too many.
  EXPECT_FALSE(IsSetFolderName(std::string(65, 'a')));
}

}  // namespace
