// The document rules of the editor, driven headless through the recording host.

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "editor_fixture.h"
#include "tests/support/log_lines.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::editor;

namespace {

using Answer = EditorHost::Answer;
using munchy::testing::CountLines;
using munchy::testing::Logged;

TEST_F(EditorRulesTest, OpenReadsPictureAndDataFileAndEnablesTheGrid) {
  const std::string pic = Picture("levels/grid5.jpg");
  DataFile("levels/grid5.dat", "song.mod\r\n" + Rows("F000000000000000005"));
  OpenLevel(pic);
  EXPECT_TRUE(doc.DocumentOpen);
  EXPECT_TRUE(host.GridOn);
  EXPECT_EQ(doc.DataFileName, folder.Path("levels/grid5.dat"));
  EXPECT_EQ(doc.MusicName, "song.mod");
  // Rows repeats its argument for the level's 13 rows, so finding the text at index 12 shows that
  // reading went on to the last one.
  EXPECT_EQ(doc.CellRows[12], "F000000000000000005");
  EXPECT_EQ(doc.LevelPicture.Width(), 640);
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_FALSE(cmds.Modified());
  // The next Open starts in the picture's folder.
  cmds.Open();
  // No picture is queued for this second Open, so it counts as cancelled; the host still logs the
  // folder the chooser would have started in.
  EXPECT_EQ(host.Log.back(), "ChoosePicture " + folder.Folder() + "levels/");
}

// Open that ends early, for any reason, leaves the whole document as it was.
TEST_F(EditorRulesTest, FailedOpenLeavesTheDocumentWhole) {
  // The choose function makes its files only when its case runs and returns the path to queue. An
  // empty optional stands for a cancelled chooser. The message field decides which of the three
  // reports is expected at the end of the loop.
  struct Case {
    const char* name;
    std::function<std::optional<std::string>(EditorRulesTest&)> choose;
    const char* message;  // a plain message, or nullptr when an error names the file
  };
  const std::vector<Case> cases = {
      {"cancelled", [](EditorRulesTest&) { return std::optional<std::string>(); }, nullptr},
      {"640 x 448", [](EditorRulesTest& t) { return std::optional(t.Picture("b/tall.jpg", 640, 448)); },
       kWrongSizeMessage},
      {"641 x 447", [](EditorRulesTest& t) { return std::optional(t.Picture("b/wide.jpg", 641, 447)); },
       kWrongSizeMessage},
      {"not a picture", [](EditorRulesTest& t) { return std::optional(t.folder.Path("b/none.jpg")); }, nullptr},
      {"data file is a folder",
       [](EditorRulesTest& t) {
         // A folder takes the data file's name while dir.jpg itself is a good picture of the right
         // size. The open therefore fails only at the data file, which catches code that puts the
         // new picture into the document before the data file has been read.
         std::filesystem::create_directories(t.folder.Path("b/dir.dat"));
         return std::optional(t.Picture("b/dir.jpg"));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRulesTest* t = this;
    const std::string first = Picture("a/grid1.jpg", 640, 447, RGB(1, 2, 3));
    DataFile("a/grid1.dat", "first.mod\r\n" + Rows("5555555555555555555"));
    // The case before leaves its painted cell in the document, so opening grid1 again may raise
    // the unsaved changes question; Discard lets the setup go through.
    host.SaveAnswers = {Answer::Discard};
    OpenLevel(first);
    cmds.ChooseTool('A');
    // The painted cell exists only in memory. If a failed Open reset the grid or read it again
    // from grid1.dat, CellRows would no longer match the copy taken below.
    cmds.PaintCell(2, 2);
    host.SaveAnswers.push_back(Answer::Discard);
    host.Messages.clear();
    host.Errors.clear();
    const EditorDocument before = doc;

    std::optional<std::string> chosen = c.choose(*t);
    host.Pictures.push_back(chosen);
    cmds.Open();

    EXPECT_EQ(doc.DocumentOpen, before.DocumentOpen);
    EXPECT_EQ(doc.DataFileName, before.DataFileName);
    EXPECT_EQ(doc.MusicName, "first.mod");
    EXPECT_EQ(doc.CellRows, before.CellRows);
    EXPECT_EQ(doc.PictureDir, before.PictureDir);
    // The first picture was made in this one colour, so the pixel tells it apart from a picture
    // the failed Open might have left behind.
    EXPECT_EQ(doc.LevelPicture.GetPixel(0, 0), RGB(1, 2, 3));
    EXPECT_TRUE(host.GridOn);
    // Failures report in three ways: a wrong size gives the fixed message, a file that cannot be
    // read gives one error holding its path under b/, and a cancelled chooser says nothing at all.
    if (c.message) {
      EXPECT_EQ(host.Messages, std::vector<std::string>{c.message});
    } else if (chosen) {
      ASSERT_EQ(host.Errors.size(), 1u);
      EXPECT_NE(host.Errors[0].find(folder.Folder() + "b/"), std::string::npos) << host.Errors[0];
    } else {
      EXPECT_TRUE(host.Errors.empty() && host.Messages.empty());
    }
  }
}

TEST_F(EditorRulesTest, FailedFirstOpenKeepsThePictureFolderUnknown) {
  const std::string tall = Picture("levels/tall.jpg", 640, 448);
  // The first Open is cancelled, the second gets a picture one pixel too tall, and the third finds
  // the queue used up. The third is the one that matters: it must still start in app/, so the
  // rejected picture in levels/ has not set the folder.
  host.Pictures = {std::nullopt, tall};
  cmds.Open();
  cmds.Open();
  cmds.Open();
  EXPECT_EQ(CountLines(host.Log, "ChoosePicture " + folder.Folder() + "app/"), 3);
  EXPECT_FALSE(doc.PictureDirKnown);
  EXPECT_FALSE(doc.DocumentOpen);
  EXPECT_FALSE(host.GridOn);
}

TEST_F(EditorRulesTest, UnreadableDataFileIsNamedAndChangesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::string pic = Picture("levels/grid2.jpg");
  const std::string dat = DataFile("levels/grid2.dat", "x.mod\r\n" + Rows(kZeros));
  ::chmod(dat.c_str(), 0);
  // The picture reads well, so the data file alone stops this open. Its missing read permission
  // must give an error with its path, and must not be treated like a data file that does not
  // exist, which would open the level with an empty grid.
  OpenLevel(pic);
  EXPECT_FALSE(doc.DocumentOpen);
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find(dat), std::string::npos);
}

TEST_F(EditorRulesTest, MissingDataFileKeepsTheMusicAndSaveWritesItWithoutAsking) {
  const std::string first = Picture("levels/grid1.jpg");
  DataFile("levels/grid1.dat", "song.mod\r\n" + Rows("F000000000000000000"));
  OpenLevel(first);
  // x.jpg has no data file beside it. The level opens with a grid of zeros and keeps song.mod from
  // the level before, which is why the later Save has a music name and need not ask.
  OpenLevel(Picture("levels/x.jpg"));
  EXPECT_EQ(host.Messages, std::vector<std::string>{kNoDataFileMessage});
  EXPECT_EQ(doc.MusicName, "song.mod");
  EXPECT_EQ(doc.CellRows[0], kZeros);
  // Opening puts nothing on the disk. The new data file appears only when Save runs.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("levels/x.dat")));
  host.Log.clear();
  EXPECT_TRUE(cmds.Save());
  EXPECT_EQ(CountLines(host.Log, "ChooseMusic*"), 0);
  EXPECT_EQ(ReadBytes(folder.Path("levels/x.dat")), "song.mod\r\n" + Rows(kZeros));
  EXPECT_EQ(host.Messages.back(), kSavedMessage);
}

TEST_F(EditorRulesTest, SaveAfterCloseRunsSaveAsEachTime) {
  const std::string pic = Picture("levels/grid1.jpg");
  DataFile("levels/grid1.dat", "song.mod\r\n" + Rows("3000000000000000000"));
  OpenLevel(pic);
  cmds.Close();
  EXPECT_FALSE(host.GridOn);
  host.DataFiles = {folder.Path("out/a.dat"), folder.Path("out/b.dat")};
  std::filesystem::create_directories(folder.Path("out"));
  host.Log.clear();
  // Close leaves the rows and the music name in the document, so there is still something to save.
  // With no document open, Save goes through the file chooser even though a data file name is
  // known.
  EXPECT_TRUE(cmds.Save());
  EXPECT_FALSE(doc.DocumentOpen);
  EXPECT_TRUE(cmds.Save());
  // The second Save asks again although the first one set the name to a.dat. Both choosers start
  // in app/, not in the levels/ folder of the picture that was opened.
  EXPECT_EQ(CountLines(host.Log, "ChooseDataFile " + folder.Folder() + "app/"), 2);
  EXPECT_EQ(ReadBytes(folder.Path("out/b.dat")), "song.mod\r\n" + Rows("3000000000000000000"));
  EXPECT_EQ(doc.DataFileName, folder.Path("out/b.dat"));
}

TEST_F(EditorRulesTest, SaveWithNoMusicAndNoDocumentAsksForMusicTwice) {
  std::filesystem::create_directories(folder.Path("out"));
  // Only a file is queued and no music, so both music questions go unanswered. That does not stop
  // the save: it returns true and writes an empty music line.
  host.DataFiles = {folder.Path("out/empty.dat")};
  EXPECT_TRUE(cmds.Save());
  // Save's own music question, then Save As's: its music, its file, its message, in that order.
  const std::vector<std::string> expected = {"ChooseMusic " + folder.Folder() + "app/",
                                             "ChooseMusic " + folder.Folder() + "app/",
                                             "ChooseDataFile " + folder.Folder() + "app/", "Message File Saved!"};
  EXPECT_EQ(host.Log, expected);
  // Before any New or Open: the music line and 13 empty lines.
  EXPECT_EQ(ReadBytes(folder.Path("out/empty.dat")), "\r\n" + Rows(""));
}

TEST_F(EditorRulesTest, NewAfterOpenThenSaveOverwritesThatLevelsDataFile) {
  const std::string pic = Picture("levels/grid5.jpg");
  const std::string dat = DataFile("levels/grid5.dat", "old.mod\r\n" + Rows("FFFFFFFFFFFFFFFFFFF"));
  OpenLevel(pic);
  // New clears the rows and the music name but keeps the picture and the data file name. The next
  // Save therefore goes to grid5.dat, and asks only for the music.
  cmds.New();
  EXPECT_EQ(doc.LevelPicture.Width(), 640);
  EXPECT_EQ(doc.DataFileName, dat);
  // Only the last part of the chosen path goes into the data file, with its space kept.
  host.Music.push_back(folder.Path("music/new tune.xm"));
  EXPECT_TRUE(cmds.Save());
  EXPECT_EQ(ReadBytes(dat), "new tune.xm\r\n" + Rows(kZeros));
}

TEST_F(EditorRulesTest, SaveAfterNewWithNoDataFileNameRunsSaveAs) {
  cmds.New();
  EXPECT_TRUE(doc.DocumentOpen);
  host.Music.push_back(folder.Path("m/a.mid"));
  // The music question is answered but the file chooser is cancelled. Save must then return false,
  // so that a caller does not go on as if the level were on the disk.
  host.DataFiles.push_back(std::nullopt);
  EXPECT_FALSE(cmds.Save());
  EXPECT_EQ(CountLines(host.Log, "ChooseDataFile*"), 1);
  EXPECT_FALSE(Logged(host.Log, "Message File Saved!"));
  EXPECT_TRUE(doc.DataFileName.empty());
}

TEST_F(EditorRulesTest, SaveAsAsksBeforeReplacingAnotherFile) {
  const std::string pic = Picture("levels/grid1.jpg");
  const std::string own = DataFile("levels/grid1.dat", "a.mod\r\n" + Rows("5000000000000000000"));
  const std::string other = DataFile("levels/other.dat", "keep me");
  OpenLevel(pic);
  // Three saves go to the same file with only two overwrite answers. The first is refused and
  // changes neither the file nor the document's name. The second replaces the file and makes it
  // the document's own, so the third needs no answer.
  host.DataFiles = {other, other, other};
  host.OverwriteAnswers = {false, true};
  EXPECT_FALSE(cmds.SaveAs());
  EXPECT_EQ(ReadBytes(other), "keep me");
  EXPECT_EQ(doc.DataFileName, own);
  EXPECT_TRUE(cmds.SaveAs());
  EXPECT_EQ(ReadBytes(other), "a.mod\r\n" + Rows("5000000000000000000"));
  // The document's own file is replaced without a question.
  host.Log.clear();
  EXPECT_TRUE(cmds.SaveAs());
  EXPECT_EQ(CountLines(host.Log, "AskOverwrite*"), 0);
}

TEST_F(EditorRulesTest, FailedSaveReportsTheReasonAndKeepsTheFile) {
  const std::string pic = Picture("levels/grid1.jpg");
  const std::string dat = DataFile("levels/grid1.dat", "a.mod\r\n" + Rows("5000000000000000000"));
  OpenLevel(pic);
  ::chmod(dat.c_str(), 0444);
  EXPECT_TRUE(doc.DocumentOpen);  // a read-only file opens for viewing
  cmds.ChooseTool('F');
  cmds.PaintCell(1, 1);
  EXPECT_FALSE(cmds.Save());
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find(dat), std::string::npos);
  EXPECT_NE(host.Errors[0].find("read-only"), std::string::npos);
  EXPECT_FALSE(Logged(host.Messages, kSavedMessage));
  EXPECT_EQ(ReadBytes(dat), "a.mod\r\n" + Rows("5000000000000000000"));
  // A failed save must leave the document modified. If it were marked as saved, closing would drop
  // the painted cell without a question.
  EXPECT_TRUE(cmds.Modified());

  // A folder that does not exist: the write itself fails.
  host.DataFiles = {folder.Path("missing/x.dat")};
  EXPECT_FALSE(cmds.SaveAs());
  // Errors are not cleared between the two saves, so 2 means one for the read-only file and one
  // for the missing folder.
  EXPECT_EQ(host.Errors.size(), 2u);
  EXPECT_FALSE(Logged(host.Messages, kSavedMessage));
}

// Which commands ask Save / Discard / Cancel, and what each answer does.
TEST_F(EditorRulesTest, UnsavedChangesQuestion) {
  struct Case {
    const char* name;
    bool paint;
    Answer answer;
    std::function<void(EditorRulesTest&)> command;
    bool asked;
    bool proceeds;  // the document's rows were replaced (or the window may close)
  };
  // MayClose only answers whether the window may close and replaces no rows itself. The lambda
  // writes a marker into the first row when the answer is yes, so that the check of proceeds works
  // for Exit as it does for the other commands.
  auto closeWindow = [](EditorRulesTest& t) {
    if (t.cmds.MayClose()) t.doc.CellRows[0] = "closed";
  };
  // two.jpg has no data file, so a completed open fills the grid with zeros, which differ from the
  // rows of one.dat.
  auto open = [](EditorRulesTest& t) { t.OpenLevel(t.Picture("levels/two.jpg")); };
  const std::vector<Case> cases = {
      {"New unchanged", false, Answer::Cancel, [](EditorRulesTest& t) { t.cmds.New(); }, false, true},
      {"New cancel", true, Answer::Cancel, [](EditorRulesTest& t) { t.cmds.New(); }, true, false},
      {"New discard", true, Answer::Discard, [](EditorRulesTest& t) { t.cmds.New(); }, true, true},
      {"Open cancel", true, Answer::Cancel, open, true, false},
      {"Open discard", true, Answer::Discard, open, true, true},
      {"Open unchanged", false, Answer::Cancel, open, false, true},
      {"Close cancel", true, Answer::Cancel, [](EditorRulesTest& t) { t.cmds.Close(); }, true, false},
      {"Exit unchanged", false, Answer::Cancel, closeWindow, false, true},
      {"Exit cancel", true, Answer::Cancel, closeWindow, true, false},
      {"Exit discard", true, Answer::Discard, closeWindow, true, true},
      {"Exit save", true, Answer::Save, closeWindow, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRulesTest& t = *this;
    // The file is written anew for each case, because the "Exit save" case changes it on the disk.
    const std::string dat = DataFile("levels/one.dat", "a.mod\r\n" + Rows("5000000000000000000"));
    OpenLevel(Picture("levels/one.jpg"));
    if (c.paint) {
      cmds.ChooseTool('A');
      cmds.PaintCell(3, 5);
    }
    host.Log.clear();
    host.SaveAnswers = {c.answer};
    const LevelRows before = doc.CellRows;
    c.command(t);
    EXPECT_EQ(CountLines(host.Log, "AskSaveChanges"), c.asked ? 1 : 0);
    // New, Open and the Exit marker show as changed rows. Close keeps the rows, so for Close it is
    // the DocumentOpen flag that would show that the command went ahead.
    EXPECT_EQ(doc.CellRows != before || !doc.DocumentOpen, c.proceeds);
    const bool saved = c.asked && c.answer == Answer::Save;
    // The music line "a.mod" with its line end takes 7 bytes, and a row takes 21: 19 cells and a
    // two-byte line end. Offset 7 + 21 * 4 = 91 is the start of row 5, where painting column 3
    // turns "500" into "50A".
    EXPECT_EQ(ReadBytes(dat).substr(7 + 21 * 4, 3), saved ? "50A" : "500");
    // Cases that are not asked leave their answer in the queue, and a cancelled command leaves its
    // painted cell. Both are dropped here, so that the next case's OpenLevel starts with nothing
    // unsaved.
    host.SaveAnswers.clear();
    cmds.UndoStack().clear();
  }
}

TEST_F(EditorRulesTest, PaintingWritesTheToolAndBordersRefuse) {
  cmds.New();
  cmds.ChooseTool('A');
  EXPECT_TRUE(cmds.PaintCell(3, 5));
  // PaintCell takes the column first and then the row, both counted from 1, while CellRows is
  // indexed by row and then column from 0. Cell (3, 5) is therefore CellRows[4][2].
  EXPECT_EQ(doc.CellRows[4][2], 'A');
  // The grid has columns 1 to 19 and rows 1 to 13. The values tried lie one step outside: columns
  // 0 and 20, rows 0 and 14, and a corner where both are out.
  for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 5}, {20, 5}, {3, 0}, {3, 14}, {0, 0}}) {
    EXPECT_FALSE(cmds.PaintCell(c, r)) << c << "," << r;
  }
  cmds.ChooseTool('0');
  EXPECT_TRUE(cmds.PaintCell(3, 5));
  EXPECT_EQ(doc.CellRows[4], kZeros);
}

TEST_F(EditorRulesTest, BadCellsAreNamedOnceAndKeptUntilPaintedOver) {
  const std::string pic = Picture("levels/bad.jpg");
  std::string rows = Rows(kZeros);
  rows.replace(21 * 2 + 4, 1, "G");   // row 3, column 5
  rows.replace(21 * 9 + 0, 1, " ");   // row 10, column 1
  DataFile("levels/bad.dat", "m.mod\r\n" + rows);
  OpenLevel(pic);
  EXPECT_TRUE(doc.DocumentOpen);
  // Both bad cells come in a single message. The letter is shown in quotes, while the space, which
  // could not be seen that way, is given by its byte value.
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_NE(host.Messages[0].find("column 5, row 3 (\"G\")"), std::string::npos) << host.Messages[0];
  EXPECT_NE(host.Messages[0].find("column 1, row 10 (byte 0x20)"), std::string::npos) << host.Messages[0];
  EXPECT_EQ(cmds.BadCells().size(), 2u);
  cmds.New();
  cmds.Open();  // cancelled
  // The count is still 1: neither New nor the Open that came to nothing repeats the message about
  // the cells.
  EXPECT_EQ(host.Messages.size(), 1u);
  cmds.UndoStack().undo();  // back to the opened rows
  EXPECT_EQ(doc.CellRows[2][4], 'G');
  cmds.ChooseTool('5');
  cmds.PaintCell(5, 3);
  // Painting mends only the cell it touches, so the space in row 10 is still listed as bad.
  EXPECT_EQ(cmds.BadCells().size(), 1u);
  host.DataFiles.clear();
  EXPECT_TRUE(cmds.Save());
  // Save writes the remaining bad cell as it was read instead of replacing it with a zero. Offset
  // 7 + 21 * 9 = 196 skips the music line and nine rows, to column 1 of row 10.
  EXPECT_EQ(ReadBytes(folder.Path("levels/bad.dat")).substr(7 + 21 * 9, 1), " ");
}

TEST_F(EditorRulesTest, UndoTakesADragAsOneStepAndCoversNewAndMusic) {
  const std::string pic = Picture("levels/u.jpg");
  DataFile("levels/u.dat", "a.mod\r\n" + Rows(kZeros));
  OpenLevel(pic);
  cmds.ChooseTool('A');
  // The cells painted between BeginStroke and EndStroke join into one undo step. Painting (5, 1) a
  // second time inside the stroke adds nothing.
  cmds.BeginStroke();
  for (int c = 1; c <= 5; ++c) cmds.PaintCell(c, 1);
  cmds.PaintCell(5, 1);
  cmds.EndStroke();
  EXPECT_EQ(doc.CellRows[0].substr(0, 6), "AAAAA0");
  EXPECT_EQ(cmds.UndoStack().count(), 1);
  EXPECT_TRUE(cmds.Modified());
  cmds.UndoStack().undo();
  EXPECT_EQ(doc.CellRows[0], kZeros);
  // Undoing back to the opened state also clears the modified mark, so leaving the level then
  // needs no question.
  EXPECT_FALSE(cmds.Modified());
  cmds.UndoStack().redo();
  EXPECT_EQ(doc.CellRows[0].substr(0, 6), "AAAAA0");

  host.Music.push_back(folder.Path("m/b.it"));
  cmds.SelectMusic();
  EXPECT_EQ(doc.MusicName, "b.it");
  host.SaveAnswers.push_back(Answer::Discard);
  cmds.New();
  EXPECT_EQ(doc.MusicName, "");
  // One undo brings back both the rows and the music name that New cleared, so New has to record
  // the two together.
  cmds.UndoStack().undo();  // New
  EXPECT_EQ(doc.MusicName, "b.it");
  EXPECT_EQ(doc.CellRows[0].substr(0, 6), "AAAAA0");
  cmds.UndoStack().undo();  // music
  EXPECT_EQ(doc.MusicName, "a.mod");
  // A click that writes what the cell holds is no step.
  const int steps = cmds.UndoStack().count();
  cmds.ChooseTool('A');
  cmds.PaintCell(1, 1);
  EXPECT_EQ(cmds.UndoStack().count(), steps);
}

TEST_F(EditorRulesTest, LiveCheckFollowsThePainting) {
  cmds.New();
  EXPECT_FALSE(cmds.Problems().empty());  // no player start, no ghost start
  cmds.ChooseTool('2');
  cmds.PaintCell(19, 13);
  // The list is read right after painting, before any check is asked for, so it must follow the
  // grid by itself.
  const auto& problems = cmds.Problems();
  EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                          [](const LevelProblem& p) { return p.column == 19 && p.row == 13; }));
  cmds.CheckLevelAction();
  ASSERT_EQ(host.Problems.size(), 1u);
  EXPECT_NE(host.Problems[0].find("column 19, row 13: "), std::string::npos);
  // Comparing rfind from position 0 with 0 asks that the report begin with these words; the lines
  // for the single cells come after them.
  EXPECT_EQ(host.Problems[0].rfind("4 errors and 0 warnings: the game cannot play", 0), 0u) << host.Problems[0];
}

TEST_F(EditorRulesTest, PictureFromGridBecomesTheDocumentsPicture) {
  std::filesystem::create_directories(folder.Path("levels"));
  cmds.New();
  host.Themes.push_back(2);
  host.NewPictures.push_back(folder.Path("levels/made.jpg"));
  cmds.PictureFromGrid();
  EXPECT_TRUE(Logged(host.Log, "WritePicture 2 " + folder.Path("levels/made.jpg")));
  // The pixel holds 2, the theme chosen above, so the document now shows the picture just made.
  EXPECT_EQ(doc.LevelPicture.GetPixel(5, 5), 2u);
  EXPECT_EQ(doc.DataFileName, folder.Path("levels/made.dat"));
  EXPECT_EQ(doc.PicturePath, folder.Path("levels/made.jpg"));
  // Play: the level is not on disk yet, so the designer is asked to save first.
  host.SaveAnswers.push_back(Answer::Save);
  host.Music.push_back(folder.Path("m/a.mod"));
  // Save is answered first, and New left no music name, so the music is asked for next. No data
  // file is queued, so the level must go to made.dat, the name that came with the picture, before
  // the game is started with the picture's path.
  cmds.PlayLevel();
  EXPECT_EQ(ReadBytes(folder.Path("levels/made.dat")), "a.mod\r\n" + Rows(kZeros));
  EXPECT_EQ(host.Started, std::vector<std::string>{folder.Path("levels/made.jpg")});
}

TEST_F(EditorRulesTest, GenerateMazeReplacesTheGridAsOneUndoStep) {
  struct Case {
    const char* name;
    bool open;                        // a level is open first
    std::optional<MazeChoice> choice; // what the dialog answers; nothing for Cancel
    bool replaced;
    const char* says;  // part of the message or error, "" for none
  };
  const Case cases[] = {
      {"a symmetric maze", true, MazeChoice{7, {4, 80, true}, {}}, true, ""},
      {"cancelled", true, std::nullopt, false, ""},
      {"no level open", false, MazeChoice{7, {}, {}}, false, "No level is open"},
      {"options out of range", true, MazeChoice{7, {munchy::maze::kMaxLoops + 1, 50, false}, {}}, false,
       "Cannot generate that maze: loops must be from 0 to 50, not 51."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own document, host and actions, so that no undo step, message or queued
    // answer passes from one to the next.
    EditorDocument d;
    RecordingEditorHost h;
    EditorActions commands(d, h, tiles, folder.Folder() + "app/");
    if (c.open) commands.New();
    const LevelRows before = d.CellRows;
    if (c.choice) h.Mazes.push_back(c.choice);
    commands.GenerateMazeGrid();
    // With no level open the command stops before its dialog, and the maze queued for that case is
    // never taken.
    EXPECT_EQ(Logged(h.Log, "ChooseMaze"), c.open);
    if (!c.replaced) {
      EXPECT_EQ(d.CellRows, before);
      // The New at the start of a case does not count as a change, so a modified mark here could
      // only come from the maze command.
      EXPECT_FALSE(commands.Modified());
      const std::string shown = h.Messages.empty() ? (h.Errors.empty() ? "" : h.Errors[0]) : h.Messages[0];
      EXPECT_NE(shown.find(c.says), std::string::npos) << shown;
      // The cases that replace nothing end here. The checks below read c.choice, which is empty
      // for the cancelled one.
      continue;
    }
    // The same seed and options give the same maze, so the expected grid is generated again
    // instead of being written out.
    EXPECT_EQ(d.CellRows, *munchy::maze::GenerateMaze(c.choice->seed, c.choice->options));
    EXPECT_TRUE(commands.Problems().empty());  // the maze passes the checker as it stands
    EXPECT_TRUE(commands.Modified());
    commands.UndoStack().undo();
    EXPECT_EQ(d.CellRows, before);
    commands.UndoStack().redo();
    EXPECT_EQ(d.CellRows, *munchy::maze::GenerateMaze(c.choice->seed, c.choice->options));
  }
}

// A theme chosen with the maze draws its picture at once, with no second question for the
// theme; cancelling the file chooser keeps the new grid and the old picture.
TEST_F(EditorRulesTest, GenerateMazeDrawsItsPictureInTheThemeChosen) {
  std::filesystem::create_directories(folder.Path("levels"));
  struct Case {
    const char* name;
    std::optional<int> theme;
    std::optional<std::string> file;  // the file chooser's answer
    bool drawn;
  };
  const Case cases[] = {
      {"theme 3 and a file", 3, folder.Path("levels/maze.jpg"), true},
      {"theme 0, the file chooser cancelled", 0, std::nullopt, false},
      {"no picture wanted", std::nullopt, folder.Path("levels/unasked.jpg"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorDocument d;
    RecordingEditorHost h;
    EditorActions commands(d, h, tiles, folder.Folder() + "app/");
    commands.New();
    h.Mazes.push_back(MazeChoice{11, {}, c.theme});
    h.NewPictures.push_back(c.file);
    commands.GenerateMazeGrid();
    // The grid is replaced in all three cases, whatever becomes of the picture.
    EXPECT_EQ(d.CellRows, *munchy::maze::GenerateMaze(11, {}));
    EXPECT_FALSE(Logged(h.Log, "ChooseTheme"));
    // The file chooser depends on a theme being present and not on its value: theme 0 is a real
    // choice and must open it, while no theme must leave the queued file unused.
    EXPECT_EQ(Logged(h.Log, "ChooseNewPicture " + folder.Folder() + "app/"), c.theme.has_value());
    if (c.drawn) {
      EXPECT_TRUE(Logged(h.Log, "WritePicture 3 " + *c.file));
      EXPECT_EQ(d.PicturePath, *c.file);
    } else {
      EXPECT_TRUE(d.PicturePath.empty());
    }
  }
}

TEST_F(EditorRulesTest, PlayCancelledOrWithoutPictureStartsNothing) {
  cmds.New();
  cmds.PlayLevel();
  // The count is taken before the next level is opened, because p.jpg has no data file and opening
  // it adds a message of its own.
  EXPECT_EQ(host.Messages.size(), 1u);
  OpenLevel(Picture("levels/p.jpg"));
  cmds.ChooseTool('5');
  cmds.PaintCell(1, 1);
  // This level has a picture, so Play gets as far as the question about the painted cell. Cancel
  // there must stop the game from starting.
  host.SaveAnswers.push_back(Answer::Cancel);
  cmds.PlayLevel();
  EXPECT_TRUE(host.Started.empty());
}

}  // namespace
