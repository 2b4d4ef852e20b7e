// The editor window's Export Set: last on the Level menu, the set being the folder of the open
// picture, and the archive's default place beside that folder.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/window/editor_window.h"
#include "editor/window/set_export_action.h"
#include "editor_app_folder.h"

using namespace munchy::editor::ui;

namespace {

// Opens a real editor window over a temporary application folder, reads one menu as a list of
// texts, and checks that the set's folder is empty until a picture is opened. The other test makes
// no window and checks only how a folder path becomes an archive path.
TEST(SetExportWindow, LevelMenuEndsWithExportSetAndKnowsTheSetFolder) {
  TempFolder folder;
  MakeEditorAppFolder(folder);
  CopyRunLevel(folder, "Caves", 1, 1);

  EditorWindow window(folder.Folder() + "app/", folder.Folder() + "app/Munchy");
  QStringList level;
  // The menu is found by position, the fifth in the bar, so a menu added before it shifts the
  // index.
  for (QAction* a : window.menuBar()->actions()[4]->menu()->actions()) level << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(level, QStringList({"&Check Level", "Picture from &Grid...", "Generate &Maze...",
                                "&Play Level", "-", "Play &Set From Here",
                                "Set P&roperties...", "&Export Set..."}));
  ASSERT_NE(window.findChild<QAction*>("ExportSet"), nullptr);

  EXPECT_EQ(window.SetFolder(), "");
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("Caves/grid1.jpg")));
  EXPECT_EQ(window.SetFolder(), folder.Folder() + "Caves/");
}

TEST(SetExportWindow, DefaultArchiveLiesBesideTheSetFolder) {
  struct Case {
    const char* setDir;
    const char* zip;
  };
  // Slashes at the end, one, none or two, must not change the result, and a space in the name is
  // kept.
  const Case cases[] = {
      {"/home/ann/Caves/", "/home/ann/Caves.zip"},
      {"/home/ann/Caves", "/home/ann/Caves.zip"},
      {"/home/ann/My Set//", "/home/ann/My Set.zip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setDir);
    EXPECT_EQ(DefaultExportPath(c.setDir).toStdString(), c.zip);
  }
}

}  // namespace
