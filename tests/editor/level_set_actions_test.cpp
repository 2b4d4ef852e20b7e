// The editor's set commands on a real folder: the set around the open level, Move Up/Down,
// Remove and Add Level on disk with the open document following its files, undo and redo of
// each, Set Properties, Play Set From Here, and a rename failing part way (the set's commands
// given renames of the test's own) with everything put back.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>

#include "set_fixture.h"
#include "tests/support/log_lines.h"

using namespace munchy::level;
using namespace munchy::editor;
using munchy::testing::CountLines;

namespace {

TEST_F(SetTest, TheSetAroundTheOpenLevel) {
  WriteLevel(1, 1);
  WriteLevel(2, 2);
  folder.Write("set/grid2.dat", "tune2.mod\r\n" + std::string(19, '7') + "\r\n");  // broken maze
  WriteLevel(4, 4);                                                               // beyond a gap
  folder.Write("set/other.jpg", "x");
  folder.Write("loose/grid3.jpg", "x");
  folder.Write("loose/grid3.dat", "x");
  struct Case {
    const char* what;
    std::string picture;
    std::string setDir;
  };
  const std::vector<Case> cases = {
      {"a level of the set", Folder() + "grid2.jpg", Folder()},
      {"a level beyond the gap", Folder() + "grid4.jpg", Folder()},
      {"not a level's name", Folder() + "other.jpg", ""},
      {"a data file", Folder() + "grid1.dat", ""},
      {"a folder without level 1", folder.Path("loose/grid3.jpg"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LevelSetModel::SetFolderOf(c.picture), c.setDir);
  }

  host.Pictures.push_back(Folder() + "grid2.jpg");
  cmds.Open();
  set.Follow();
  const LevelSetModel& model = set.Model();
  ASSERT_TRUE(model.HasSet());
  EXPECT_EQ(model.Description().name, "set");
  ASSERT_EQ(model.Levels().size(), 2u);
  EXPECT_EQ(model.Listing().unplayed, std::vector<int>{4});
  EXPECT_NE(LevelSetModel::Summary(model.Levels()[0]).find("error"), std::string::npos);  // an empty grid
  EXPECT_NE(LevelSetModel::Summary(model.Levels()[1]).find("error"), std::string::npos);
  EXPECT_EQ(set.OpenNumber(), 2);

  // Opening a picture outside any set empties the panel and the set's undo.
  folder.Write("elsewhere/x.jpg", "x");
  host.Pictures.push_back(folder.Path("elsewhere/x.jpg"));
  cmds.Open();
  set.Follow();
  EXPECT_FALSE(set.Model().HasSet());
  EXPECT_EQ(set.OpenNumber(), 0);
}

TEST_F(SetTest, MovesRenumberOnDiskAndUndoRedoThem) {
  MakeSet(3, 2);
  ASSERT_TRUE(set.MoveDown(2));
  EXPECT_EQ(Order(), Tunes({1, 3, 2}));
  // The open level went with its files.
  EXPECT_EQ(doc.PicturePath, Folder() + "grid3.jpg");
  EXPECT_EQ(doc.DataFileName, Folder() + "grid3.dat");
  EXPECT_EQ(set.OpenNumber(), 3);
  ASSERT_TRUE(set.MoveUp(3));
  ASSERT_TRUE(set.MoveUp(2));
  EXPECT_EQ(Order(), Tunes({2, 1, 3}));
  EXPECT_EQ(set.OpenNumber(), 1);
  // No move past either end.
  EXPECT_FALSE(set.MoveUp(1));
  EXPECT_FALSE(set.MoveDown(3));

  QUndoStack& undo = set.UndoStack();
  ASSERT_EQ(undo.count(), 3);
  EXPECT_EQ(undo.undoText(), "Move Level Up");
  undo.undo();
  EXPECT_EQ(Order(), Tunes({1, 2, 3}));
  undo.undo();
  undo.undo();
  EXPECT_EQ(Order(), Tunes({1, 2, 3}));
  EXPECT_EQ(doc.PicturePath, Folder() + "grid2.jpg");
  EXPECT_EQ(undo.undoText(), "");
  undo.redo();
  EXPECT_EQ(undo.undoText(), "Move Level Down");
  EXPECT_EQ(Order(), Tunes({1, 3, 2}));
  EXPECT_EQ(AllNames().size(), 6u);
}

TEST_F(SetTest, RemoveAsksMovesThePairAsideAndClosesTheGap) {
  MakeSet(4, 3);
  setHost.RemoveAnswers = {false, true, true};
  EXPECT_FALSE(set.Remove(2));
  EXPECT_EQ(Order(), Tunes({1, 2, 3, 4}));
  ASSERT_TRUE(set.Remove(2));
  EXPECT_EQ(Order(), Tunes({1, 3, 4}));
  EXPECT_EQ(ReadBytes(Folder() + "removed/grid2.jpg"), "picture of tune2.mod");
  EXPECT_EQ(doc.PicturePath, Folder() + "grid2.jpg");
  // The level now numbered 2 goes aside beside the first, never over it.
  ASSERT_TRUE(set.Remove(2));
  EXPECT_EQ(Order(), Tunes({1, 4}));
  EXPECT_EQ(ReadBytes(Folder() + "removed/grid2-2.dat").substr(0, 9), "tune3.mod");
  EXPECT_EQ(ReadBytes(Folder() + "removed/grid2.dat").substr(0, 9), "tune2.mod");
  // The open level was the one removed: the document follows it aside and keeps the set.
  EXPECT_EQ(doc.PicturePath, Folder() + "removed/grid2-2.jpg");
  set.Follow();
  EXPECT_TRUE(set.Model().HasSet());
  // One question a removal, the refused one too, each about the number it was given.
  EXPECT_EQ(CountLines(setHost.Log, "AskRemove*"), 3);
  EXPECT_EQ(CountLines(setHost.Log, "AskRemove 2"), 3);

  QUndoStack& undo = set.UndoStack();
  EXPECT_EQ(undo.undoText(), "Remove Level");
  undo.undo();
  EXPECT_EQ(Order(), Tunes({1, 3, 4}));
  EXPECT_EQ(doc.PicturePath, Folder() + "grid2.jpg");
  undo.undo();
  EXPECT_EQ(Order(), Tunes({1, 2, 3, 4}));
  EXPECT_EQ(AllNames().size(), 8u);
  undo.redo();
  undo.redo();
  EXPECT_EQ(Order(), Tunes({1, 4}));
}

TEST_F(SetTest, AddLevelMakesTheNextNumberFromABlankGrid) {
  MakeSet(2);
  ASSERT_TRUE(set.AddLevel());
  EXPECT_EQ(Order(), Tunes({1, 2, 1}));  // the open level's tune
  EXPECT_EQ(ReadBytes(Folder() + "grid3.jpg"), "drawn picture");
  EXPECT_EQ(host.Log.back(), "WritePicture 2 " + Folder() + ".grid3.jpg.new");
  // The new level is open, blank.
  EXPECT_EQ(doc.PicturePath, Folder() + "grid3.jpg");
  EXPECT_EQ(doc.CellRows[5], std::string(19, '0'));
  set.Follow();
  EXPECT_EQ(set.Model().Levels().size(), 3u);
  for (const std::string& name : AllNames()) EXPECT_NE(name.front(), '.') << name;

  QUndoStack& undo = set.UndoStack();
  EXPECT_EQ(undo.undoText(), "Add Level");
  undo.undo();
  EXPECT_EQ(Order(), Tunes({1, 2}));
  EXPECT_TRUE(std::filesystem::exists(Folder() + "removed/grid3.jpg"));
  undo.redo();
  EXPECT_EQ(Order(), Tunes({1, 2, 1}));
  EXPECT_FALSE(std::filesystem::exists(Folder() + "removed/grid3.jpg"));
}

TEST_F(SetTest, AddLevelNeverReplacesAHalfPair) {
  MakeSet(2);
  folder.Write("set/grid3.dat", "someone's data\r\n");
  EXPECT_FALSE(set.AddLevel());
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("grid3.dat already lies in"), std::string::npos);
  EXPECT_EQ(ReadBytes(Folder() + "grid3.dat"), "someone's data\r\n");
  EXPECT_FALSE(std::filesystem::exists(Folder() + "grid3.jpg"));
  EXPECT_EQ(set.UndoStack().count(), 0);
}

// Renames that, once armed, fail at the given call (counting from 1) and, when putBack is false,
// at every call after it too; the real renames while disarmed.
struct FailingRenames {
  static inline int failAt = 0, calls = 0;
  static inline bool putBack = true;
  static void Arm(int at, bool putBackToo) {
    failAt = at;
    calls = 0;
    putBack = putBackToo;
  }
  static void Disarm() { Arm(0, true); }
  static int Rename(const char* from, const char* to) {
    if (failAt == 0) return kRealSetRenameCalls.rename(from, to);
    ++calls;
    if (calls == failAt || (!putBack && calls > failAt)) {
      errno = EACCES;
      return -1;
    }
    return kRealSetRenameCalls.rename(from, to);
  }
};

// The set's commands renaming through FailingRenames, disarmed to begin with.
class FailingRenameSetTest : public SetTest {
 public:
  FailingRenameSetTest() : SetTest(Renames()) {}

 private:
  static SetRenameCalls Renames() {
    FailingRenames::Disarm();
    SetRenameCalls renames = kRealSetRenameCalls;
    renames.rename = FailingRenames::Rename;
    return renames;
  }
};

TEST_F(FailingRenameSetTest, ARenameFailingPartWayPutsBackWhatWasDone) {
  MakeSet(3, 2);
  const std::set<std::string> before = AllNames();
  // A swap takes six renames, a removal of level 1 of 3 six.
  struct Case {
    const char* what;
    bool remove;
    int failAt;
  };
  const std::vector<Case> cases = {
      {"swap, first rename", false, 1}, {"swap, into the parked name", false, 3},
      {"swap, last rename", false, 6},  {"remove, the picture aside", true, 1},
      {"remove, the data file aside", true, 2}, {"remove, the last level down", true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingRenames::Arm(c.failAt, true);
    host.Errors.clear();
    setHost.RemoveAnswers = {true};
    EXPECT_FALSE(c.remove ? set.Remove(1) : set.MoveDown(1));
    FailingRenames::Disarm();
    EXPECT_EQ(Order(), Tunes({1, 2, 3}));
    std::set<std::string> now = AllNames();
    EXPECT_EQ(now, before);
    EXPECT_EQ(doc.PicturePath, Folder() + "grid2.jpg");
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_NE(host.Errors[0].find("Permission denied"), std::string::npos) << host.Errors[0];
    EXPECT_NE(host.Errors[0].find(c.failAt == 1 ? "Nothing was changed." : "Every file was put back"),
              std::string::npos)
        << host.Errors[0];
    EXPECT_EQ(set.UndoStack().count(), 0);
  }
  // When putting back fails as well, the message says where the files now lie.
  FailingRenames::Arm(3, false);
  host.Errors.clear();
  EXPECT_FALSE(set.MoveDown(1));
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("grid2.jpg now lies at grid1.jpg"), std::string::npos) << host.Errors[0];
  EXPECT_NE(host.Errors[0].find("grid1.jpg lies at .grid1.jpg.moving"), std::string::npos) << host.Errors[0];
}

// Every write of one of the set's files shows in the set at once, with no other level opened
// first: a save of an emptied level, a save that fills a gap, a Save As onto another number,
// a picture drawn into the gap; and an undo in the set.
TEST_F(SetTest, EveryWriteShowsInTheSetAtOnce) {
  struct Case {
    const char* what;
    std::function<void(SetTest&)> make;   // the set on disk, a level opened, set.Follow() done
    std::function<void(SetTest&)> write;  // the write, through the level's commands
    int levels;
    std::vector<int> unplayed;
  };
  const std::vector<Case> cases = {
      {"Save of a level painted",
       [](SetTest& t) { t.MakeSet(3, 2); },
       [](SetTest& t) {
         t.cmds.ChooseTool('F');
         t.cmds.PaintCell(5, 5);
         ASSERT_TRUE(t.cmds.Save());
       },
       3, {}},
      {"Save fills a gap",
       [](SetTest& t) {
         t.WriteLevel(1, 1);
         t.WriteLevel(3, 3);
         t.folder.Write("set/grid2.jpg", "picture of tune2.mod");
         t.MakeSet(1);
         t.host.Pictures.push_back(t.Folder() + "grid2.jpg");  // no data file yet
         t.cmds.Open();
       },
       [](SetTest& t) { ASSERT_TRUE(t.cmds.Save()); },
       3, {}},
      {"Save As onto the next number: half a pair",
       [](SetTest& t) { t.MakeSet(2, 2); },
       [](SetTest& t) {
         t.host.DataFiles = {t.Folder() + "grid3.dat"};
         ASSERT_TRUE(t.cmds.SaveAs());
       },
       2, {3}},
      {"Picture from Grid into the gap",
       [](SetTest& t) {
         t.WriteLevel(1, 1);
         t.WriteLevel(2, 2);
         t.folder.Write("set/grid3.dat", "tune3.mod\r\n");
         t.MakeSet(1);
       },
       [](SetTest& t) {
         t.host.Themes = {0};
         t.host.NewPictures = {t.Folder() + "grid3.jpg"};
         t.host.OverwriteAnswers = {true};
         t.cmds.PictureFromGrid();
       },
       3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder());
    cmds.UndoStack().setClean();
    c.make(*this);
    const int changes = setHost.Changes;
    c.write(*this);
    EXPECT_GT(setHost.Changes, changes) << "the panel is told";
    EXPECT_EQ(set.Model().Listing().levels, c.levels);
    EXPECT_EQ(set.Model().Listing().unplayed, c.unplayed);
    // The model's rows are what the files hold now, the open level's among them.
    LevelSetModel fresh;
    fresh.Load(Folder());
    EXPECT_EQ(set.Model().Levels(), fresh.Levels());
  }
}

TEST_F(SetTest, AnUndoThatCannotBeDoneIsDroppedAndSaysWhy) {
  MakeSet(3);
  ASSERT_TRUE(set.MoveDown(1));
  // Someone put a file where the undo must park a picture.
  folder.Write("set/.grid1.jpg.moving", "in the way");
  set.UndoStack().undo();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("File exists"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(Order(), Tunes({2, 1, 3}));
  EXPECT_EQ(set.UndoStack().count(), 0);
}

TEST_F(SetTest, PropertiesAreWrittenWholeAndUndone) {
  MakeSet(1);
  setHost.Edited = SetDescription{"Night Mazes", "Ann", "Ten dark mazes"};
  ASSERT_TRUE(set.EditProperties());
  EXPECT_EQ(ReadBytes(Folder() + "set.txt"), "name=Night Mazes\nauthor=Ann\ntext=Ten dark mazes\n");
  EXPECT_EQ(set.Model().Description().author, "Ann");
  // The same description again is no edit.
  EXPECT_FALSE(set.EditProperties());
  setHost.Edited.reset();
  EXPECT_FALSE(set.EditProperties());
  EXPECT_EQ(setHost.Log.front(), "EditDescription set");

  QUndoStack& undo = set.UndoStack();
  ASSERT_EQ(undo.count(), 1);
  EXPECT_EQ(undo.undoText(), "Set Properties");
  undo.undo();  // there was no file before
  EXPECT_FALSE(std::filesystem::exists(Folder() + "set.txt"));
  EXPECT_EQ(set.Model().Description().name, "set");
  undo.redo();
  EXPECT_EQ(set.Model().Description().name, "Night Mazes");
}

// A level that Add Level made and no save wrote since holds a blank grid the game cannot play:
// Close and Exit ask whether to keep it, and Remove takes it out as Remove does.
TEST_F(SetTest, ALevelAddedAndNeverSavedIsKeptOrRemovedAtCloseAndExit) {
  using Added = LevelSetHost::AddedAnswer;
  using Answer = EditorHost::Answer;
  struct Case {
    const char* what;
    std::function<void(SetTest&)> after;  // after Add Level made level 3 and opened it
    bool exit;                            // Exit (MayClose), else Close
    std::deque<Answer> saveAnswers;
    std::deque<Added> addedAnswers;
    const char* asked;  // the question on added levels, "" for none
    bool leaves;        // the level closes (Close) or the window may close (Exit)
    std::vector<std::string> order;
  };
  auto paint = [](SetTest& t) {
    t.cmds.ChooseTool('F');
    t.cmds.PaintCell(5, 5);
  };
  const std::vector<Case> cases = {
      {"Exit, Remove", [](SetTest&) {}, true, {}, {Added::Remove}, "AskKeepAdded set 3", true, Tunes({1, 2})},
      {"Exit, Keep", [](SetTest&) {}, true, {}, {Added::Keep}, "AskKeepAdded set 3", true, Tunes({1, 2, 1})},
      {"Exit, Cancel", [](SetTest&) {}, true, {}, {Added::Cancel}, "AskKeepAdded set 3", false, Tunes({1, 2, 1})},
      {"Close, Remove", [](SetTest&) {}, false, {}, {Added::Remove}, "AskKeepAdded set 3", true, Tunes({1, 2})},
      {"painted, Exit, Discard, Remove", paint, true, {Answer::Discard}, {Added::Remove}, "AskKeepAdded set 3", true,
       Tunes({1, 2})},
      {"painted and saved: nothing to ask",
       [&](SetTest& t) {
         paint(t);
         ASSERT_TRUE(t.cmds.Save());
       },
       true, {}, {}, "", true, Tunes({1, 2, 1})},
      {"painted, saved by Exit's own question: nothing more to ask", paint, true, {Answer::Save}, {}, "", true,
       Tunes({1, 2, 1})},
      {"the addition undone in the set: nothing to ask", [](SetTest& t) { t.set.UndoStack().undo(); }, true, {}, {},
       "", true, Tunes({1, 2})},
      {"another added as 4, the first moved up to 2: both asked about by their numbers, both removed",
       [](SetTest& t) {
         ASSERT_TRUE(t.set.AddLevel());
         ASSERT_TRUE(t.set.MoveUp(3));
       },
       true, {}, {Added::Remove}, "AskKeepAdded set 2 4", true, Tunes({1, 2})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Folder());
    cmds.UndoStack().setClean();
    MakeSet(2);
    ASSERT_TRUE(set.AddLevel());
    c.after(*this);
    setHost.Log.clear();
    host.SaveAnswers = c.saveAnswers;
    setHost.AddedAnswers = c.addedAnswers;
    bool left = false;
    if (c.exit) {
      left = cmds.MayClose();
    } else {
      cmds.Close();
      left = !doc.DocumentOpen;
    }
    EXPECT_EQ(left, c.leaves);
    EXPECT_EQ(setHost.Log, std::string(c.asked).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.asked});
    EXPECT_EQ(Order(), c.order);
    EXPECT_TRUE(ListSetFolder(Folder()).unplayed.empty());
    // Asked once: a second Exit has nothing more to ask unless the first stayed.
    setHost.Log.clear();
    setHost.AddedAnswers = {Added::Keep};
    host.SaveAnswers = {Answer::Discard};
    if (c.leaves && c.exit) {
      EXPECT_TRUE(cmds.MayClose());
      EXPECT_TRUE(setHost.Log.empty());
    }
  }
}

// A removal at Exit that fails half way puts back what it did, says why, and keeps the window.
TEST_F(FailingRenameSetTest, ARemovalAtExitThatFailsPutsBackAndStays) {
  MakeSet(2);
  ASSERT_TRUE(set.AddLevel());
  const std::set<std::string> before = AllNames();
  FailingRenames::Arm(2, true);  // the data file aside
  setHost.AddedAnswers = {LevelSetHost::AddedAnswer::Remove};
  EXPECT_FALSE(cmds.MayClose());
  FailingRenames::Disarm();
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("Every file was put back"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(AllNames(), before);
  EXPECT_EQ(Order(), Tunes({1, 2, 1}));
  // Asked again at the next Exit.
  setHost.AddedAnswers = {LevelSetHost::AddedAnswer::Remove};
  EXPECT_TRUE(cmds.MayClose());
  EXPECT_EQ(Order(), Tunes({1, 2}));
}

// A description whose file would be longer than a reader takes is never written: the set would
// lose its name and author in the panel, fail --check and refuse to install.
TEST_F(SetTest, PropertiesLongerThanAReaderTakesAreRefused) {
  MakeSet(1);
  setHost.Edited = SetDescription{"Night Mazes", "Ann", "Ten dark mazes"};
  ASSERT_TRUE(set.EditProperties());
  const std::string kept = ReadBytes(Folder() + "set.txt");
  setHost.Edited = SetDescription{"Night Mazes", "Ann", std::string(4250, 'x')};
  EXPECT_FALSE(set.EditProperties());
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("4096 bytes that set.txt can hold"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(ReadBytes(Folder() + "set.txt"), kept);
  EXPECT_EQ(set.Model().Description().name, "Night Mazes");
  EXPECT_EQ(set.UndoStack().count(), 1);
}

// A set unpacked from a stranger's tarball may hold a link or a pipe where set.txt goes: Set
// Properties neither waits on it, reads it whole, nor writes the designer's own file through it.
TEST_F(SetTest, PropertiesNeverGoThroughALinkOrAPipe) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* said;
  };
  const std::vector<Case> cases = {
      {"a link to a private file", [&](const std::string& p) { fs::create_symlink(folder.Path("private.txt"), p); },
       "set.txt is a symbolic link: Set Properties writes no description in its place"},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "set.txt is a symbolic link"},
      {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "set.txt is a named pipe"},
  };
  folder.Write("private.txt", "my own notes\n");
  MakeSet(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Folder() + "set.txt");
    c.make(Folder() + "set.txt");
    host.Errors.clear();
    setHost.Log.clear();
    setHost.Edited = SetDescription{"Night Mazes", "Ann", "Ten dark mazes"};
    EXPECT_FALSE(set.EditProperties());
    ASSERT_EQ(host.Errors.size(), 1u);
    EXPECT_NE(host.Errors[0].find(c.said), std::string::npos) << host.Errors[0];
    EXPECT_TRUE(setHost.Log.empty());
    EXPECT_EQ(ReadBytes(folder.Path("private.txt")), "my own notes\n");
    EXPECT_EQ(set.UndoStack().count(), 0);
  }
}

TEST_F(SetTest, PlaySetFromHereStartsAtTheOpenLevelAfterTheQuestion) {
  MakeSet(3, 2);
  set.PlayFromHere();
  EXPECT_EQ(setHost.Log, std::vector<std::string>{"StartSetGame " + Folder() + " 2"});
  cmds.ChooseTool('F');
  cmds.PaintCell(3, 3);
  host.SaveAnswers = {EditorHost::Answer::Cancel};
  set.PlayFromHere();
  EXPECT_EQ(setHost.Log.size(), 1u);
  host.SaveAnswers = {EditorHost::Answer::Discard};
  set.PlayFromHere();
  EXPECT_EQ(setHost.Log.back(), "StartSetGame " + Folder() + " 2");
  // A level outside any set has no set to play.
  folder.Write("elsewhere/x.jpg", "x");
  host.SaveAnswers = {EditorHost::Answer::Discard};
  host.Pictures.push_back(folder.Path("elsewhere/x.jpg"));
  cmds.Open();
  set.Follow();
  set.PlayFromHere();
  EXPECT_EQ(setHost.Log.size(), 2u);
  EXPECT_NE(host.Messages.back().find("not a level of a set"), std::string::npos);
}

}  // namespace
