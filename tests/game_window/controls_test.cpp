// Options > Controls...: the keys in force steer and pause, the dialog takes a pressed key or
// refuses it in words, the choice is kept, and the title screen shows the keys once changed.

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "game/keep/choice_store.h"
#include "game/window/controls_dialog.h"
#include "game/window/title_keys.h"
#include "game_window_probe.h"
#include "window_fixture.h"
#include "tests/support/options_file.h"

using namespace munchy::level;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::testing::GameWindowProbe;
using munchy::testing::OptionsFileName;

namespace {

// The event goes straight to the target through sendEvent, which returns only when the handlers
// have run, so a test can check the outcome on its next line. Only the press is sent, with no
// release after it.
void Press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&target, &press);
}

// Only slot 0 of Up, Down and Pause is replaced. Slot 1 and the Left and Right keys stay at their
// defaults, which is why the arrows and the comma still steer in the test below. The checks are
// EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
KeyBindings Rebound() {
  KeyBindings b = KeyBindings::Defaults();
  EXPECT_TRUE(b.Assign({KeyAction::Up, 0}, Qt::Key_W).Ok());
  EXPECT_TRUE(b.Assign({KeyAction::Down, 0}, Qt::Key_S).Ok());
  EXPECT_TRUE(b.Assign({KeyAction::Pause, 0}, Qt::Key_Space).Ok());
  return b;
}

// One key press and its whole outcome. Direction and pause are both checked for each row, so a key
// that must do nothing is written as dirNone and false.
struct SteerCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  int dir;      // the way asked for; dirNone for none
  bool pauses;  // a playing game is paused
};

// The rows cover the new keys, the second keys that were kept, the first keys that were replaced,
// and modifiers: Shift makes no difference to a steering key, while Control or Alt stops it from
// steering.
TEST_F(WindowTest, TheKeysInForceSteerAndPauseAndNoOthers) {
  MakeWindow();
  window->SetKeys(Rebound());
  const SteerCase cases[] = {
      {"w", Qt::Key_W, Qt::NoModifier, dirUp, false},
      {"shift w", Qt::Key_W, Qt::ShiftModifier, dirUp, false},
      {"s", Qt::Key_S, Qt::NoModifier, dirDown, false},
      {"up arrow kept", Qt::Key_Up, Qt::NoModifier, dirUp, false},
      {"comma kept", Qt::Key_Comma, Qt::NoModifier, dirLeft, false},
      {"space pauses", Qt::Key_Space, Qt::NoModifier, dirNone, true},
      {"a no more", Qt::Key_A, Qt::NoModifier, dirNone, false},
      {"z no more", Qt::Key_Z, Qt::NoModifier, dirNone, false},
      {"p no more", Qt::Key_P, Qt::NoModifier, dirNone, false},
      {"control w", Qt::Key_W, Qt::ControlModifier, dirNone, false},
      {"alt s", Qt::Key_S, Qt::AltModifier, dirNone, false},
  };
  for (const SteerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from a playing, unmarked game with no direction wanted. The space row leaves
    // the game suspended and marked, and without these resets the rows after it would inherit
    // that.
    session().game.State = stPlaying;
    GameWindowProbe::SetPauseMark(*window, false);
    session().game.WantedDir = dirNone;
    Press(*window, c.key, c.modifiers);
    EXPECT_EQ(session().game.WantedDir, c.dir);
    EXPECT_EQ(session().game.State, c.pauses ? stSuspended : stPlaying);
    EXPECT_EQ(GameWindowProbe::PauseMark(*window), c.pauses);
  }
  session().game.State = stIdle;
}

TEST_F(WindowTest, TheDefaultPauseKeyPausesAndResumes) {
  MakeWindow();
  session().game.State = stPlaying;
  // Setting State by hand starts no timer, so it is started here. Otherwise the check that the
  // first press stopped it would hold without the press doing anything.
  window->EnableGameTimer(true);
  Press(*window, Qt::Key_P, Qt::NoModifier, "p");
  EXPECT_EQ(session().game.State, stSuspended);
  EXPECT_TRUE(GameWindowProbe::PauseMark(*window));
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  Press(*window, Qt::Key_P, Qt::NoModifier, "p");
  EXPECT_EQ(session().game.State, stPlaying);
  EXPECT_FALSE(GameWindowProbe::PauseMark(*window));
  EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
  window->EnableGameTimer(false);
  session().game.State = stIdle;
}

// One dialog goes through all the steps, and each builds on the one before: the W given to Up in
// the first step is the key in use that Down is refused in the second.
TEST(ControlsDialog, APressedKeyIsTakenOrRefusedInWords) {
  ControlsDialog dialog(KeyBindings::Defaults());
  dialog.show();
  auto* up0 = Control<QPushButton>(dialog, "key_Up_0");
  auto* down1 = Control<QPushButton>(dialog, "key_Down_1");
  auto* pause = Control<QPushButton>(dialog, "key_Pause_0");
  auto* refusal = Control<QLabel>(dialog, "refusal");
  // Checked together before the first use, since a renamed button would otherwise crash the test
  // instead of failing it.
  ASSERT_TRUE(up0 && down1 && pause && refusal);
  EXPECT_EQ(dialog.findChild<QPushButton*>("key_Pause_1"), nullptr) << "one key pauses";
  EXPECT_EQ(up0->text(), "A");
  EXPECT_EQ(Control<QPushButton>(dialog, "key_Left_0")->text(), ",");
  EXPECT_EQ(down1->text(), "Down");

  // A free key: taken, and shown.
  up0->click();
  EXPECT_EQ(up0->text(), "Press a key...");
  Press(dialog, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(up0->text(), "Press a key...") << "shift alone is no key";
  // The key is kept without its modifier: Shift and W together are stored as plain Qt::Key_W, and
  // the button shows just the letter.
  Press(dialog, Qt::Key_W, Qt::ShiftModifier, "W");
  EXPECT_EQ(up0->text(), "W");
  EXPECT_EQ(dialog.Bindings().Key({KeyAction::Up, 0}), Qt::Key_W);
  EXPECT_TRUE(refusal->text().isEmpty());

  // A key in use: refused with the action that has it; nothing changes.
  down1->click();
  Press(dialog, Qt::Key_W, Qt::NoModifier, "w");
  // A refusal also ends the wait: the button goes back from the prompt to the key it had.
  EXPECT_EQ(down1->text(), "Down");
  EXPECT_EQ(dialog.Bindings().Key({KeyAction::Down, 1}), Qt::Key_Down);
  // The refusal must name both the key and the action holding it; the rest of the wording is left
  // free.
  EXPECT_TRUE(refusal->text().contains("W")) << refusal->text().toStdString();
  EXPECT_TRUE(refusal->text().contains("Up")) << refusal->text().toStdString();

  // Tab waits like any key would, and is refused; Escape gives up the wait.
  pause->click();
  // QWidget normally spends Tab on moving the focus before keyPressEvent sees it, so the dialog
  // has to take it earlier while it waits. The click above cleared the last refusal, so the text
  // checked below comes from Tab.
  Press(dialog, Qt::Key_Tab);
  EXPECT_EQ(dialog.Bindings().Key({KeyAction::Pause, 0}), Qt::Key_P);
  EXPECT_FALSE(refusal->text().isEmpty());
  pause->click();
  EXPECT_TRUE(refusal->text().isEmpty()) << "a new wait clears the old refusal";
  // QDialog rejects itself on Escape by default, so the wait has to use up the key before that
  // happens.
  Press(dialog, Qt::Key_Escape);
  EXPECT_EQ(pause->text(), "P");
  EXPECT_TRUE(dialog.isVisible()) << "Escape during a wait is not Cancel";

  // Restore Defaults.
  auto* box = Control<QDialogButtonBox>(dialog, "buttons");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->button(QDialogButtonBox::RestoreDefaults)->text(), "Restore Defaults");
  box->button(QDialogButtonBox::RestoreDefaults)->click();
  EXPECT_EQ(dialog.Bindings(), KeyBindings::Defaults());
  EXPECT_EQ(up0->text(), "A");
}

// Looks in the second menu of the bar for the exact text, mnemonic mark included. Gives nullptr
// when no item matches, so the caller checks before triggering it.
QAction* ControlsItem(GameWindow& w) {
  for (QAction* a : w.menuBar()->actions()[1]->menu()->actions())
    if (a->text() == "&Controls...") return a;
  return nullptr;
}

TEST_F(WindowTest, ControlsFromTheMenuAreKeptAndHoldTheGameWhileOpen) {
  ChoiceStore store;
  // Must come before the window is built: keys kept by an earlier run could be loaded, and the
  // check that cancel writes no file would fail.
  QFile::remove(OptionsFileName());
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&store, nullptr});
  GameWindowProbe::OpenSound(*window);
  QAction* item = ControlsItem(*window);
  ASSERT_NE(item, nullptr);

  struct Answer {
    const char* name;
    bool ok;
  };
  // Cancel has to come first. Once the OK round has written the options file, the check that
  // cancel leaves none could no longer hold.
  for (const Answer& a : {Answer{"cancel", false}, Answer{"ok", true}}) {
    SCOPED_TRACE(a.name);
    session().game.State = stPlaying;
    window->EnableGameTimer(true);
    // Starts as false, so the check after the dialog also fails if no box ever opened.
    bool heldWhileOpen = false;
    ModalCatcher catcher([&](QWidget* box) {
      heldWhileOpen = session().game.State == stSuspended && !GameWindowProbe::GameTimer(*window).isActive();
      Control<QPushButton>(*box, "key_Right_0")->click();
      Press(*box, Qt::Key_D, Qt::NoModifier, "d");
      auto* buttons = Control<QDialogButtonBox>(*box, "buttons");
      buttons->button(a.ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    // The dialog has been answered by the catcher by the time this returns, so the checks below
    // need no wait.
    item->trigger();
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_EQ(session().game.State, stPlaying) << "the game runs on after the dialog";
    EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_EQ(GameWindowProbe::Keys(*window).Key({KeyAction::Right, 0}), a.ok ? Qt::Key_D : Qt::Key_Period);
    // A new ChoiceStore does the loading. After cancel there is no file, so it must give the
    // defaults the window still uses; after OK it must give the set with D for Right.
    EXPECT_EQ(ChoiceStore().LoadKeys(), GameWindowProbe::Keys(*window));
    EXPECT_EQ(QFile::exists(OptionsFileName()), a.ok) << "cancel writes nothing";
  }
  window->EnableGameTimer(false);
  session().game.State = stIdle;

  // The next run starts with them.
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{&store, nullptr});
  GameWindowProbe::OpenSound(*window);
  EXPECT_EQ(GameWindowProbe::Keys(*window).Key({KeyAction::Right, 0}), Qt::Key_D);
  Press(*window, Qt::Key_D, Qt::NoModifier, "d");
  EXPECT_EQ(session().game.WantedDir, dirRight);
  QFile::remove(OptionsFileName());
}

// Pixels of the keys' panel that differ from the plain test title.
int PanelPixelsChanged(const QImage& image) {
  int changed = 0;
  // The test title is one flat colour, so a pixel of any other colour was drawn by the panel. Each
  // comparison adds 0 or 1, giving a result from 0 to the panel's full area.
  for (int y = kKeysPanelTop; y < kKeysPanelTop + kKeysPanelHeight; ++y)
    for (int x = kKeysPanelLeft; x < kKeysPanelLeft + kKeysPanelWidth; ++x)
      changed += image.pixel(x, y) != AppFolder::kTitleColour;
  return changed;
}

TEST_F(WindowTest, TheTitleShowsTheKeysOnlyOnceTheyChanged) {
  MakeWindow();
  EXPECT_EQ(PanelPixelsChanged(GameWindowProbe::WindowImage(*window)), 0) << "the defaults are the picture's own";
  window->SetKeys(Rebound());
  const int panel = kKeysPanelWidth * kKeysPanelHeight;
  EXPECT_GT(PanelPixelsChanged(GameWindowProbe::WindowImage(*window)), panel * 9 / 10) << "the panel covers the picture's keys";
  // The columns just outside the panel, one to the left and one to the right, must keep the
  // title's colour: the panel may not spill over its edges.
  EXPECT_EQ(GameWindowProbe::WindowImage(*window).pixel(kKeysPanelLeft - 1, kKeysPanelTop + 10), AppFolder::kTitleColour);
  EXPECT_EQ(GameWindowProbe::WindowImage(*window).pixel(kKeysPanelLeft + kKeysPanelWidth, kKeysPanelTop + 10), AppFolder::kTitleColour);
  // The names differ from one set of keys to another.
  const QImage rebound = GameWindowProbe::WindowImage(*window).copy();
  // Differs from the set before in one key only, Left, so the picture can change only through that
  // key's name.
  KeyBindings other = Rebound();
  ASSERT_TRUE(other.Assign({KeyAction::Left, 0}, Qt::Key_J).Ok());
  window->SetKeys(other);
  EXPECT_NE(GameWindowProbe::WindowImage(*window), rebound);
  window->SetKeys(KeyBindings::Defaults());
  EXPECT_EQ(PanelPixelsChanged(GameWindowProbe::WindowImage(*window)), 0);
}

// The panel names each key in words a player reads as a key: a lone mark would read as the
// panel's own punctuation ("left:  , or Left").
TEST(TitleKeys, KeysAreNamedSoThatNoLoneMarkShows) {
  // Marks with a common name are spelt out, other marks stand in curly quotes, and letters, digits
  // and named keys stay as they are.
  const std::pair<int, const char*> cases[] = {
      {Qt::Key_Comma, "Comma"},
      {Qt::Key_Period, "Full Stop"},
      {Qt::Key_Slash, "Slash"},
      {Qt::Key_Semicolon, "Semicolon"},
      {Qt::Key_Minus, "Minus"},
      {Qt::Key_BracketLeft, "Left Bracket"},
      {Qt::Key_NumberSign, "\u201C#\u201D"},
      {Qt::Key_Less, "\u201C<\u201D"},
      {Qt::Key_A, "A"},
      {Qt::Key_7, "7"},
      {Qt::Key_Left, "Left"},
      {Qt::Key_Space, "Space"},
      {Qt::Key_F2, "F2"},
  };
  for (const auto& [key, name] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(TitleKeyName(key), QString::fromUtf8(name));
  }
}

}  // namespace
