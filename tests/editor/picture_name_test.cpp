// The names a level picture may have: one whose data-file name is its own path is refused, and
// the editor's fixed message texts read as the designer sees them.

#include <functional>

#include "editor_fixture.h"
#include "tests/support/log_lines.h"

using namespace munchy::level;
using namespace munchy::editor;

namespace {

using munchy::testing::Logged;

// A picture named "level.dat" or "x.jpgdat" would be its own data file: Save would write the
// level's text over the picture.
TEST_F(EditorRulesTest, APictureThatWouldBeItsOwnDataFileIsRefused) {
  struct Case {
    const char* name;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"levels/level.dat", true},
      {"levels/x.jpgdat", true},
      {"levels/dat", true},
      {"levels/level.DAT", false},  // its data file is "level.dat", another file
      {"levels/fine.jpg", false},
  };
  const std::vector<std::pair<const char*, std::function<void(EditorRulesTest&, const std::string&)>>> commands = {
      {"Open", [](EditorRulesTest& t, const std::string& path) { t.OpenLevel(path); }},
      {"Open recent", [](EditorRulesTest& t, const std::string& path) { t.cmds.OpenPath(path); }},
  };
  const std::string kept = "kept.mod\r\n" + Rows("5000000000000000005");
  for (const Case& c : cases)
    for (const auto& [what, command] : commands) {
      SCOPED_TRACE(std::string(what) + " " + c.name);
      // The picture reads well and its own bytes are a level's text, so nothing else stops it.
      const std::string path = DataFile(c.name, kept);
      Picture(c.name);
      cmds.Close();
      host.Errors.clear();
      command(*this, path);
      EXPECT_EQ(doc.DocumentOpen, !c.refused);
      ASSERT_EQ(host.Errors.size(), c.refused ? 1u : 0u);
      if (c.refused) {
        EXPECT_EQ(host.Errors[0], "Cannot open " + path +
                                      " as a level picture: its name ends in \"dat\", so the level's data file "
                                      "would be the picture itself and saving would write over it. A level "
                                      "picture's name ends in \".jpg\".");
      }
      EXPECT_EQ(ReadBytes(path), kept);
    }
}

TEST_F(EditorRulesTest, PictureFromGridRefusesANameThatWouldBeItsOwnDataFile) {
  struct Case {
    const char* name;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"levels/made.dat", true},
      {"levels/made.jpgdat", true},
      {"levels/made.jpg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Log.clear();
    host.Errors.clear();
    cmds.New();
    cmds.ChooseTool('5');
    cmds.PaintCell(1, 1);
    host.Themes = {3};
    host.NewPictures = {folder.Path(c.name)};
    host.OverwriteAnswers = {true};
    cmds.PictureFromGrid();
    EXPECT_EQ(Logged(host.Log, "WritePicture*"), !c.refused);
    EXPECT_EQ(doc.PicturePath.empty(), c.refused);
    ASSERT_EQ(host.Errors.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(host.Errors[0].rfind("Cannot write the level picture to " + folder.Path(c.name) +
                                         ": its name ends in \"dat\", so the level's data file would be the picture itself",
                                     0),
                0u)
          << host.Errors[0];
    }
    // Made from nothing: the level has no file until it is saved.
    host.SaveAnswers = {EditorHost::Answer::Discard};
    cmds.Close();
    doc.PicturePath.clear();
    doc.DataFileName.clear();
  }
}

// The designer reads these words; the other tests compare with the constants, so the texts
// themselves are checked here once.
TEST(EditorMessageTexts, ReadAsTheDesignerSeesThem) {
  struct Case {
    const char* constant;
    const char* text;
  };
  const std::vector<Case> cases = {
      {kWrongSizeMessage, "Error: Image must be 640x447 pixels in size!"},
      {kNoDataFileMessage, "A valid datafile does not exist so one was created!"},
      {kSavedMessage, "File Saved!"},
      {kBadColourMessage, "Sorry this colour cannot be used for the arrow color"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_STREQ(c.constant, c.text);
  }
}

}  // namespace
