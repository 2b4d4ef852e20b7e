// A stroke still held (the mouse button down on the grid) when a command that replaces, closes or
// plays the level arrives: the painted cells count as a change, the question is asked, and the
// stroke never lands on the next document's undo stack.

#include <functional>

#include "editor_fixture.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

using Answer = EditorHost::Answer;

// The step the next undo takes back: "" when there is none.
QString TopStep(QUndoStack& stack) { return stack.count() == 0 ? QString() : stack.text(stack.count() - 1); }

TEST_F(EditorRulesTest, CommandDuringAHeldStrokeCountsItAsAChange) {
  struct Case {
    const char* name;
    std::function<void(EditorRulesTest&)> command;
    Answer answer;
    bool replaced;  // the document was replaced or closed (or the window may close)
    bool saved;     // the painted cells reached the data file
  };
  // The window goes, and its document and undo stack with it.
  auto exitWindow = [](EditorRulesTest& t) {
    if (!t.cmds.MayClose()) return;
    t.doc.DocumentOpen = false;
    t.cmds.UndoStack().clear();
  };
  auto openOther = [](EditorRulesTest& t) { t.OpenLevel(t.Picture("levels/other.jpg")); };
  const std::vector<Case> cases = {
      {"New, cancelled", [](EditorRulesTest& t) { t.cmds.New(); }, Answer::Cancel, false, false},
      {"New, discarded", [](EditorRulesTest& t) { t.cmds.New(); }, Answer::Discard, true, false},
      {"Open, cancelled", openOther, Answer::Cancel, false, false},
      {"Open, discarded", openOther, Answer::Discard, true, false},
      {"Open recent, discarded",
       [](EditorRulesTest& t) { t.cmds.OpenPath(t.Picture("levels/other.jpg")); }, Answer::Discard, true, false},
      {"Close, cancelled", [](EditorRulesTest& t) { t.cmds.Close(); }, Answer::Cancel, false, false},
      {"Close, discarded", [](EditorRulesTest& t) { t.cmds.Close(); }, Answer::Discard, true, false},
      {"Exit, cancelled", exitWindow, Answer::Cancel, false, false},
      {"Exit, saved", exitWindow, Answer::Save, true, true},
      {"Play, cancelled", [](EditorRulesTest& t) { t.cmds.PlayLevel(); }, Answer::Cancel, false, false},
      {"Play, saved", [](EditorRulesTest& t) { t.cmds.PlayLevel(); }, Answer::Save, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dat = DataFile("levels/one.dat", "a.mod\r\n" + Rows(kZeros));
    DataFile("levels/other.dat", "b.mod\r\n" + Rows("5000000000000000005"));
    OpenLevel(Picture("levels/one.jpg"));
    host.Log.clear();
    host.Started.clear();

    // Press and drag over three cells; the command arrives before the release.
    cmds.ChooseTool('A');
    cmds.BeginStroke();
    for (int column = 2; column <= 4; ++column) cmds.PaintCell(column, 6);
    host.SaveAnswers = {c.answer};
    c.command(*this);
    EXPECT_FALSE(cmds.InStroke());
    EXPECT_EQ(host.Log.empty() ? "" : host.Log.front(), "AskSaveChanges");
    cmds.EndStroke();  // the release, when it comes, adds nothing

    const bool painted = doc.DocumentOpen && doc.CellRows[5].substr(1, 3) == "AAA";
    EXPECT_EQ(painted, !c.replaced);
    EXPECT_EQ(ReadBytes(dat).substr(7 + 21 * 5 + 1, 3), c.saved ? "AAA" : "000");
    if (c.replaced) {
      // Nothing of the stroke on top of the next document (New keeps it under its own step).
      EXPECT_FALSE(TopStep(cmds.UndoStack()).startsWith("Paint")) << "the stroke followed into the next document";
    } else if (!c.saved) {
      // Kept as one step of its own: the level is changed, and one undo takes the stroke back.
      EXPECT_TRUE(cmds.Modified());
      cmds.UndoStack().undo();
      EXPECT_EQ(doc.CellRows[5], kZeros);
    }
    cmds.UndoStack().clear();
    host.SaveAnswers.clear();
  }
}

TEST_F(EditorRulesTest, SaveDuringAHeldStrokeWritesItAndLeavesTheLevelUnchanged) {
  const std::string dat = DataFile("levels/s.dat", "a.mod\r\n" + Rows(kZeros));
  OpenLevel(Picture("levels/s.jpg"));
  cmds.ChooseTool('5');
  cmds.BeginStroke();
  cmds.PaintCell(1, 1);
  cmds.PaintCell(2, 1);
  EXPECT_TRUE(cmds.Save());
  cmds.PaintCell(3, 1);  // the drag goes on after the save: a step of its own
  cmds.EndStroke();
  EXPECT_EQ(ReadBytes(dat).substr(7, 3), "550");
  EXPECT_TRUE(cmds.Modified());
  cmds.UndoStack().undo();
  EXPECT_FALSE(cmds.Modified());
  EXPECT_EQ(doc.CellRows[0].substr(0, 3), "550");
}

}  // namespace
