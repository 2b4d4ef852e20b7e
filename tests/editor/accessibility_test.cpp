// What a screen reader finds in the editor: the window with its menus, tool buttons, palette,
// grid and set panel, and every box it opens, walked through Qt's accessibility interfaces
// offscreen. Every control a person can reach has a name, but for the known gaps listed below;
// a new unnamed control fails, and so does a gap that has been named (take it off the list).
// Each box's figures are printed.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <functional>

#include "editor/window/editor_window.h"
#include "editor/window/set_export_action.h"
#include "editor_app_folder.h"
#include "tests/support/accessible_walk.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;
using munchy::test::AccessibleWalk;

namespace {

// Controls that have no name yet, each with why it is left here. Put a line in only with its
// reason; a control missing from here fails, and so does a line whose control has a name. The
// editor has none now: the palette's tiles are named by what they paint, the grid is the table
// "Maze grid" and the set's list "Levels of the set".
const std::vector<munchy::test::KnownGap> kKnownGaps = {};

// A window with room for the set panel beside the grid (the offscreen screen has none).
class RoomyWindow : public EditorWindow {
 public:
  explicit RoomyWindow(const std::string& appDir) : EditorWindow(appDir, appDir + "Munchy") {}

 protected:
  QRect AvailableArea() const override { return {0, 0, 1280, 1024}; }
};

class EditorAccessibility : public ::testing::Test {
 public:
  EditorAccessibility() {
    MakeEditorAppFolder(folder);
    // A set of two levels, so that the set panel lists them.
    for (int k = 1; k <= 2; ++k) CopyRunLevel(folder, "Caves", k, k);
  }
  TempFolder folder;
};

// Closes a box as its Cancel or Escape would.
void Dismiss(QWidget* box) {
  if (auto* dialog = qobject_cast<QDialog*>(box))
    dialog->reject();
  else
    box->close();
}

AccessibleWalk WalkBox(const std::function<void()>& open) {
  const auto walk = munchy::test::WalkFirstModalBox(open, Dismiss);
  EXPECT_TRUE(walk) << "no box opened";
  return walk.value_or(AccessibleWalk{});
}

TEST_F(EditorAccessibility, EveryBoxNamesItsControls) {
  RoomyWindow window(folder.Folder() + "app/");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(window.Actions().OpenPicture(folder.Path("Caves/grid1.jpg")));
  QCoreApplication::processEvents();
  const std::string dir = folder.Folder();
  struct Box {
    const char* name;
    std::function<AccessibleWalk()> walk;
  };
  const std::vector<Box> boxes = {
      {"the editor window", [&] { return munchy::test::WalkAccessible(window); }},
      {"the error box", [&] { return WalkBox([&] { window.ShowError("The picture cannot be read."); }); }},
      {"the check level box", [&] { return WalkBox([&] { window.ShowProblems("Row 3 is cut short."); }); }},
      {"the save question", [&] { return WalkBox([&] { window.AskSaveChanges(); }); }},
      {"the overwrite question", [&] { return WalkBox([&] { window.AskOverwrite(dir + "Caves/grid1.dat"); }); }},
      {"the remove question", [&] { return WalkBox([&] { window.AskRemoveLevel(2); }); }},
      {"the picture file dialog", [&] { return WalkBox([&] { window.ChoosePicture(dir + "Caves/"); }); }},
      {"the colour dialog", [&] { return WalkBox([&] { window.ChooseColour(0xFFFF00); }); }},
      {"the theme box", [&] { return WalkBox([&] { window.ChooseTheme(); }); }},
      {"the generate maze box", [&] { return WalkBox([&] { window.ChooseMaze(); }); }},
      {"the set properties box", [&] { return WalkBox([&] { window.EditDescription({}); }); }},
      {"the export result box",
       [&] {
         return WalkBox([&] { ExportSetTo(&window, dir + "Caves/", QString::fromStdString(dir + "Caves.zip")); });
       }},
  };
  for (const Box& b : boxes) munchy::test::ExpectOnlyKnownGaps(b.name, b.walk(), kKnownGaps);
}

}  // namespace
