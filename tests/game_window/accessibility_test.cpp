// What a screen reader finds in the game: the window with its menus and every box it opens,
// walked through Qt's accessibility interfaces offscreen. Every control a player can reach has
// a name, and no label shows a bare figure: a new unnamed control fails, and so would a known gap
// (the table below, empty now) once named. Each box's figures are printed.

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "accessible_walk.h"
#include "game/keep/high_score_book.h"
#include "game/replay/replay_store.h"
#include "game/window/install_set_flow.h"
#include "level/set_folder.h"
#include "set_archive_maker.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::test::AccessibleWalk;

namespace {

namespace fs = std::filesystem;

// Controls that have no name yet, each with why it is left here: none now. Add a line
// {"box", "Role objectName", "why"} only for a control that cannot have a name yet; the test
// fails for any unnamed control missing from here, and for a line whose control has a name.
const std::vector<munchy::test::KnownGap> kKnownGaps = {};

class GameAccessibility : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data.isValid());
    folder.WriteSprites();
    folder.WritePicture("dl_lcomp.bmp", 120, 249, QColor(0, 160, 0));
    const std::string castles = munchy::level::UserSetsDir() + "castles/";
    WriteLevelSet(castles, 2, "name=Castles\nauthor=Ann\ntext=Two towers.\n");
    window =
        std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &scores, nullptr, &replays});
    munchy::testing::GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
    window->SetInstaller([](QWidget&) {});
    // A game played and ended, for the Replays box to list, and a score for the table.
    window->UseLevelSet(castles, "castles");
    MenuItem(*window, 0, "Start")->trigger();
    MenuItem(*window, 0, "End")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == 1; }, 5000));
    window->RecordScore(1200, 3);
  }
  void TearDown() override {
    WindowTest::TearDown();
    fs::remove_all(munchy::level::UserSetsDir());
  }

  // The first box that opens, walked once ready and answered as a player would.
  static AccessibleWalk WalkBox(const std::function<void()>& open,
                                const std::function<bool(QWidget*)>& ready = nullptr) {
    const auto walk = munchy::test::WalkFirstModalBox(open, AnswerOk, ready);
    EXPECT_TRUE(walk) << "no box opened";
    return walk.value_or(AccessibleWalk{});
  }

  QTemporaryDir data;
  keep::HighScoreBook scores{data.path() + "/highscores.txt"};
  replay::ReplayStore replays{data.path() + "/replays", data.path()};
};

// Whether a list of the box, by object name, has rows and none of them still says "reading..."
// or "checking...".
bool ListFilled(QWidget* box, const char* list) {
  auto* tree = box->findChild<QTreeWidget*>(list);
  if (!tree || tree->topLevelItemCount() == 0) return false;
  for (int i = 0; i < tree->topLevelItemCount(); ++i)
    for (int c = 0; c < tree->columnCount(); ++c)
      if (tree->topLevelItem(i)->text(c).endsWith("...")) return false;
  return true;
}

TEST_F(GameAccessibility, EveryBoxNamesItsControls) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // An archive of a set: installed the first time, asked about the second.
  const std::string archive = data.path().toStdString() + "/mine.zip";
  std::ofstream(archive, std::ios::binary) << munchy::testing::MakeArchive(munchy::testing::GoodSetEntries("Mine", 2));
  const std::string sets = data.path().toStdString() + "/sets/";
  fs::create_directories(sets);
  struct Box {
    const char* name;
    std::function<AccessibleWalk()> walk;
  };
  const std::vector<Box> boxes = {
      {"the game window", [&] { return munchy::test::WalkAccessible(*window); }},
      {"the message dialog", [&] { return WalkBox([&] { window->ShowMessageDialog(mkLevelComplete); }); }},
      {"the about box", [&] { return WalkBox([&] { MenuItem(*window, 2, "About")->trigger(); }); }},
      {"the high score table", [&] { return WalkBox([&] { MenuItem(*window, 0, "High Scores")->trigger(); }); }},
      {"the level set box",
       [&] {
         return WalkBox([&] { MenuItem(*window, 0, "Level Set...")->trigger(); },
                        [](QWidget* box) { return ListFilled(box, "setList"); });
       }},
      {"the replays box",
       [&] {
         return WalkBox([&] { MenuItem(*window, 0, "Replays...")->trigger(); },
                        [](QWidget* box) { return ListFilled(box, "replayList"); });
       }},
      {"the controls box", [&] { return WalkBox([&] { MenuItem(*window, 1, "Controls...")->trigger(); }); }},
      {"the volume box", [&] { return WalkBox([&] { MenuItem(*window, 1, "Volume...")->trigger(); }); }},
      {"the error box", [&] { return WalkBox([&] { window->ShowError("The level cannot be read."); }); }},
      {"the install result box", [&] { return WalkBox([&] { InstallArchiveAsking(*window, archive, sets); }); }},
      {"the install question", [&] { return WalkBox([&] { InstallArchiveAsking(*window, archive, sets); }); }},
      {"the install file dialog", [&] { return WalkBox([&] { InstallSetWithDialogs(*window, sets); }); }},
  };
  for (const Box& b : boxes) munchy::test::ExpectOnlyKnownGaps(b.name, b.walk(), kKnownGaps);
}

}  // namespace
