// Game > Replays...: the list, newest first, filled from its own thread; what a replay says shown
// as written, markup and all, its bidirectional controls reversing nothing; a damaged file listed
// as damaged with its reason; the games found among any number of other files; Watch handing the
// chosen replay's path on, and the game held while the dialog is open.

#include "game/window/replays_dialog.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bidi_controls.h"
#include "game/replay/replay_file.h"
#include "game/replay/replay_store.h"
#include "game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::replay;
using namespace munchy::game::keep;
using munchy::test::HoldsBidiControl;
using munchy::testing::GameWindowProbe;

namespace {

// Builds a replay in memory whose outcome agrees with its commands: a Start at tick 0, then one
// GameTimer for each tick from 0 to ticks - 1. Game(5, 10) thus holds 11 commands and ends with
// score 5 after 10 ticks.
Replay Game(int score, std::int64_t ticks) {
  Replay r;
  r.program = "0.1";
  r.recordedAt = "2027-01-01T10:00:00Z";
  r.levels.setName = "Ring";
  r.levels.setHash = std::string(64, 'a');
  r.outcome = ReplayOutcome{score, 2, 0, ticks};
  r.commands.push_back(RecordedCommand{0, {Command::Start}});
  for (std::int64_t t = 0; t < ticks; ++t) r.commands.push_back(RecordedCommand{t, {Command::GameTimer}});
  return r;
}

// Replay files are put straight into a temporary store folder, then a dialog is opened on that
// store and read through its widgets while it is still up.
class ReplaysDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(data.isValid()); }
  // Writes the bytes past the store's own writing, so that a test can put down damaged files and
  // choose the name that sets a file's place in the list. The stream is a temporary: it is closed,
  // and the file complete, before Put returns.
  void Put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(store.Folder().toStdString());
    std::ofstream(store.Folder().toStdString() + "/" + name, std::ios::binary) << bytes;
  }
  // Every row's texts once the list has filled in.
  static std::vector<QStringList> Rows(const ReplaysDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>("replayList");
    // The wait runs the event loop, which lets the rows fill in. On a timeout the expectation
    // fails but the rows are still returned as they stand, so callers check the count before they
    // index.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(ReplaysDialog::LevelsColumn) == "reading...") return false;
          // A list still empty counts as not ready, so Rows needs at least one file in the store.
          return list->topLevelItemCount() > 0;
        },
        5000));
    std::vector<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      QStringList row;
      // Cells are gathered from LevelsColumn on, so in a returned row index 0 is the levels' text
      // and index 1 the score.
      for (int c = ReplaysDialog::LevelsColumn; c < ReplaysDialog::kColumnCount; ++c)
        row << list->topLevelItem(i)->text(c);
      rows.push_back(row);
    }
    return rows;
  }

  // The name of a game the store wrote at second s of a minute.
  static std::string NameAt(int s) {
    // The seconds are padded to two digits so that names sort as their times do: 2 gives "02",
    // before "10". Such a name has 49 characters and fits the buffer.
    char name[64];
    std::snprintf(name, sizeof name, "2027-01-01T10-00-%02d.000Z-1-000000-00000000.replay", s);
    return name;
  }
  // The rows Game > Replays... lists, once they have filled in.
  std::vector<QStringList> Listed() const {
    ReplaysDialog dialog(store);
    std::vector<QStringList> rows;
    // The catcher has to exist before Choose, which returns only once the dialog is closed; the
    // rows are read from inside that call.
    ModalCatcher catcher([&](QWidget* w) {
      if (auto* d = qobject_cast<ReplaysDialog*>(w)) rows = Rows(*d);
      w->close();
    });
    QWidget owner;
    dialog.Choose(owner);
    return rows;
  }

  // Declared before the store, whose initializer takes its paths from this folder.
  QTemporaryDir data;
  ReplayStore store{data.path() + "/replays", data.path()};
};

TEST_F(ReplaysDialogTest, ListsNewestFirstAsWrittenAndDamagedFilesWithTheirReason) {
  // At 45 ms a tick, 2000 ticks are shown as 1:30, and the 1334 of the next replay, 60.03 s, as
  // 1:00.
  Replay markup = Game(1230, 2000);  // 90 s
  markup.levels.setName = "<b>Bold</b> &amp; <i>x</i>";
  Replay maze = Game(40, 1334);  // 60.03 s
  maze.levels = ReplayLevels{ReplayLevels::Kind::Maze, "", "", 7};
  const std::string good = FormatReplay(Game(5, 10));
  // The second in each name sets the order: 04 is listed first, as row 0, and this one, 01, last,
  // as row 3.
  Put("2027-01-01T10-00-01.000Z-1-000000-00000000.replay", FormatReplay(markup));
  Put("2027-01-01T10-00-02.000Z-1-000000-00000000.replay", FormatReplay(maze));
  // Only the closing line is taken off, so everything before it is well formed and the reason must
  // be that the file was cut short.
  Put("2027-01-01T10-00-03.000Z-1-000000-00000000.replay", good.substr(0, good.size() - std::string("replay end\n").size()));
  Put("2027-01-01T10-00-04.000Z-1-000000-00000000.replay", "Gulpo replay 1\nprogram \x1b[31mred\n");

  ReplaysDialog dialog(store);
  std::vector<QStringList> rows;
  // Both start as the opposite of what is expected, so a handler that never reached the buttons
  // fails the test.
  bool watchOnDamaged = true, watchOnGood = false;
  ModalCatcher catcher([&](QWidget* w) {
    auto* d = qobject_cast<ReplaysDialog*>(w);
    if (!d) return AnswerOk(w);
    rows = Rows(*d);
    auto* list = d->findChild<QTreeWidget*>("replayList");
    auto* watch = d->findChild<QPushButton*>("watchButton");
    list->setCurrentItem(list->topLevelItem(0));
    watchOnDamaged = watch->isEnabled();
    // The good row is selected last because the click on Watch hands on whichever row is current.
    list->setCurrentItem(list->topLevelItem(3));
    watchOnGood = watch->isEnabled();
    watch->click();
  });
  QWidget owner;
  const std::string chosen = dialog.Choose(owner);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0][0].startsWith("Damaged: ")) << rows[0][0].toStdString();
  EXPECT_FALSE(rows[0][0].contains(QChar(0x1b))) << "control characters are shown written out";
  EXPECT_TRUE(rows[1][0].startsWith("Damaged: cut short")) << rows[1][0].toStdString();
  EXPECT_EQ(rows[2], (QStringList{"Random mazes, seed 7", "40", "2", "1:00"}));
  EXPECT_EQ(rows[3], (QStringList{"<b>Bold</b> &amp; <i>x</i>", "1230", "2", "1:30"}));
  EXPECT_FALSE(watchOnDamaged);
  EXPECT_TRUE(watchOnGood);
  EXPECT_EQ(chosen, store.Folder().toStdString() + "/2027-01-01T10-00-01.000Z-1-000000-00000000.replay");

  // The list's cells are plain text: the markup is not drawn as markup.
  auto* list = dialog.findChild<QTreeWidget*>("replayList");
  EXPECT_EQ(list->topLevelItem(3)->data(ReplaysDialog::LevelsColumn, Qt::DisplayRole).toString(),
            "<b>Bold</b> &amp; <i>x</i>");
}

TEST_F(ReplaysDialogTest, ABidirectionalControlInWhatAReplaySaysReversesNothing) {
  // Overrides, embeddings, isolates and plain direction marks are all here, some never closed, as
  // the first one, whose effect would run on past the name.
  const std::string names[] = {"evil\u202Egnp.exe", "a\u2067b\u2069c", "ann\u200F", "x\u061Cy",
                               "\u202Aleft\u202C", "\u2066isolated\u2069"};
  int n = 0;
  for (const std::string& name : names) {
    Replay r = Game(100 + n, 10);
    r.levels.setName = name;
    // The increment gives each replay its own second, 1 to 6, and so its own file; with equal
    // names a later one would overwrite an earlier.
    Put(NameAt(++n), FormatReplay(r));
  }
  const std::vector<QStringList> rows = Listed();
  // Checked first, since the loops below would pass on an empty list.
  ASSERT_EQ(rows.size(), std::size(names));
  for (const QStringList& row : rows)
    for (const QString& cell : row) EXPECT_FALSE(HoldsBidiControl(cell)) << cell.toStdString();
}

// The list names the store's own games however many other entries their folder holds.
TEST_F(ReplaysDialogTest, ListsItsGamesAmongThirtyThousandOtherEntries) {
  std::filesystem::create_directories(store.Folder().toStdString());
  for (int n = 0; n < 30000; ++n) std::ofstream(store.Folder().toStdString() + "/note-" + std::to_string(n) + ".txt");
  // Score and second are the same number, so the scores read from the rows show the order as well
  // as which games were found.
  for (int n = 1; n <= 5; ++n) {
    Put(NameAt(n), FormatReplay(Game(n, 10)));
  }
  const std::vector<QStringList> rows = Listed();
  std::vector<QString> scores;
  for (const QStringList& row : rows) scores.push_back(row[1]);
  EXPECT_EQ(scores, (std::vector<QString>{"5", "4", "3", "2", "1"}));
}

TEST_F(ReplaysDialogTest, ReturnOrADoubleClickWatchesTheChosenReplay) {
  const std::string name = "2027-01-01T10-00-01.000Z-1-000000-00000000.replay";
  Put(name, FormatReplay(Game(5, 10)));
  const std::pair<const char*, std::function<void(QTreeWidget&)>> cases[] = {
      {"Return", [](QTreeWidget& list) { QTest::keyClick(&list, Qt::Key_Return); }},
      {"a double click",
       [](QTreeWidget& list) {
         // The rectangle is in the viewport's coordinates, which is why the mouse events go to the
         // viewport and not to the list.
         const QRect row = list.visualItemRect(list.topLevelItem(0));
         // A double click as the system sends it: a press first, then the double click.
         QTest::mousePress(list.viewport(), Qt::LeftButton, {}, row.center());
         QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, row.center());
         QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row.center());
       }},
  };
  for (const auto& [how, act] : cases) {
    SCOPED_TRACE(how);
    ReplaysDialog dialog(store);
    // The copy act = act is needed because C++17 lets no lambda capture a structured binding by
    // name.
    ModalCatcher catcher([&, act = act](QWidget* w) {
      auto* d = qobject_cast<ReplaysDialog*>(w);
      if (!d) return AnswerOk(w);
      // Called for its wait alone: the key or click must not come before the row has filled in.
      Rows(*d);
      auto* list = d->findChild<QTreeWidget*>("replayList");
      list->setFocus();
      act(*list);
      // If the action did not close the dialog, this does, so that Choose returns and the path
      // comparison fails instead of the test hanging.
      if (d->isVisible()) d->reject();
    });
    QWidget owner;
    EXPECT_EQ(dialog.Choose(owner), store.Folder().toStdString() + "/" + name);
  }
}

TEST_F(ReplaysDialogTest, TheGameHoldsWhileTheDialogIsOpen) {
  Put("2027-01-01T10-00-01.000Z-1-000000-00000000.replay", FormatReplay(Game(5, 10)));
  AppFolder app;
  app.WriteSprites();
  WriteLevelSet(data.path().toStdString() + "/set/", 1);
  // Declared before the audio, which keeps a pointer to it.
  std::vector<std::string> log;
  RecordingAudio audio{&log};
  GameWindow window(audio, app.Folder(), nullptr, WindowStores{nullptr, nullptr, nullptr, &store});
  GameWindowProbe::OpenSound(window);
  window.UseLevelSet(data.path().toStdString() + "/set/", "set");
  MenuItem(window, 0, "Start")->trigger();
  ASSERT_EQ(GameWindowProbe::GameSession(window).game.State, stPlaying);
  // Starts as a state that is not expected, so the test also fails if the dialog never opens.
  GameState shown = stIdle;
  ModalCatcher catcher([&](QWidget* w) {
    if (qobject_cast<ReplaysDialog*>(w)) shown = GameWindowProbe::GameSession(window).game.State;
    w->close();
  });
  // The trigger returns after the dialog has closed: the state while it was open is the one the
  // catcher stored, and the session read afterwards shows the game playing again.
  MenuItem(window, 0, "Replays...")->trigger();
  EXPECT_EQ(shown, stSuspended);
  EXPECT_EQ(GameWindowProbe::GameSession(window).game.State, stPlaying);
}

}  // namespace
