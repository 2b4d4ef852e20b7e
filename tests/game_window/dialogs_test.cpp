// The message dialog and the about box: their design, their messages, and their places over
// the game window.

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <fstream>

#include "game/rules/transitions.h"
#include "game/window/dialog_placement.h"
#include "game_window_probe.h"
#include "window_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

// The owner is given as left, top, width and height in screen coordinates; the expected point is
// the top left corner of the centred dialog.
struct CentreCase {
  QRect owner;
  QSize inner;
  QPoint expected;
};

// The place is the owner's corner plus half the owner's size less half the dialog's, each half a
// whole number. In the first row, 192 + 640 / 2 - 544 / 2 = 240 across and 107 + 255 - 192 = 170
// down.
TEST(CentreOver, HalvesEachSizeOnItsOwn) {
  const CentreCase cases[] = {
      {{192, 107, 640, 510}, {544, 385}, {240, 170}},
      // Each half is rounded down on its own: not (640 - 545) / 2.
      {{0, 0, 640, 510}, {545, 385}, {48, 63}},
      {{0, 0, 641, 511}, {545, 386}, {48, 62}},
      {{0, 0, 425, 251}, {425, 251}, {0, 0}},
      // A dialog larger than its owner, and an owner partly off the screen.
      {{-100, -50, 300, 200}, {544, 385}, {-222, -142}},
  };
  // In the second row the halves give 320 - 272 = 48, where halving the difference would give 47.
  // The last row gives -100 + 150 - 272 = -222: the result is not pushed back onto the screen.
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(c.owner.width());
    EXPECT_EQ(CentreOver(c.owner, c.inner), c.expected);
  }
}

TEST_F(WindowTest, MessageDialogDesign) {
  MakeWindow();
  EXPECT_EQ(dialog->size(), QSize(544, 385));
  // Equal limits mean that the player cannot resize the box, so the fixed places checked below
  // stay right.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  const Qt::WindowFlags flags = dialog->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->geometry(), QRect(0, 0, 544, 65));
  EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(Control<QTextEdit>(*dialog, "messageText")->font().bold());
  EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->font().pixelSize(), 19);
  // Each half is cut to a whole number on its own: 272 - 128 = 144 for the picture, one more than
  // (544 - 257) / 2. The button's 272 - 52 = 220 follows the same rule.
  EXPECT_EQ(Control<QLabel>(*dialog, "picture")->geometry(), QRect(544 / 2 - 257 / 2, 80, 257, 249));
  EXPECT_EQ(Control<QPushButton>(*dialog, "okButton")->geometry(), QRect(544 / 2 - 105 / 2, 336, 105, 41));
  EXPECT_EQ(Control<QPushButton>(*dialog, "okButton")->text(), "OK");
}

// One message and all it shows. The picture size is that of the file the test writes, not a size
// the dialog demands.
struct KindCase {
  MessageKind kind;
  const char* picture;
  const char* caption;
  const char* text;
  QSize pictureSize;
};

// Each row has its own picture size and text, so anything left over from the message before shows
// up as a mismatch. The captions alone would not do, since they come in pairs.
const KindCase kKinds[] = {
    {mkLifeLost, "dl_lostlife.bmp", "Oh Dear!", "Eaten by a hungry ghost!", {257, 249}},
    {mkGameOver, "dl_died.bmp", "Oh Dear!", "Gulpo's quest has ended!", {200, 100}},
    {mkLevelComplete, "dl_lcomp.bmp", "Congratulations!", "Level Completed!", {120, 249}},
    {mkGameComplete, "dl_gcomp.bmp", "Congratulations!", "Game Completed!", {257, 30}},
};

TEST_F(WindowTest, EachKindHasItsCaptionTextAndPicture) {
  for (const KindCase& k : kKinds) folder.WritePicture(k.picture, k.pictureSize.width(), k.pictureSize.height(), Qt::green);
  MakeWindow();
  // Twice round, so that each message replaces everything of the one before.
  for (int round = 0; round < 2; ++round) {
    for (const KindCase& k : kKinds) {
      SCOPED_TRACE(k.picture);
      ASSERT_TRUE(dialog->Prepare(k.kind, *window, session().folders));
      EXPECT_EQ(dialog->windowTitle(), k.caption);
      EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->toPlainText(), k.text);
      // The mask drops the vertical bits of the alignment, leaving only the horizontal part to
      // compare.
      EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
      EXPECT_EQ(Control<QLabel>(*dialog, "picture")->pixmap().size(), k.pictureSize);
      // A picture smaller than its area sits in the top left corner and is not centred or
      // stretched: the 120 by 249 one leaves the right part of the 257 wide area empty.
      EXPECT_EQ(Control<QLabel>(*dialog, "picture")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
  }
}

TEST_F(WindowTest, MissingPictureLeavesTheAreaEmptyAndTheDialogShows) {
  folder.WritePicture("dl_lostlife.bmp", 257, 249, Qt::red);
  MakeWindow();
  // A good picture is shown first, so that there is something that could wrongly stay behind when
  // the next one is missing.
  ASSERT_TRUE(dialog->Prepare(mkLifeLost, *window, session().folders));
  ASSERT_FALSE(Control<QLabel>(*dialog, "picture")->pixmap().isNull());
  // dl_died.bmp is missing: the previous picture does not stay.
  ASSERT_TRUE(dialog->Prepare(mkGameOver, *window, session().folders));
  EXPECT_TRUE(Control<QLabel>(*dialog, "picture")->pixmap().isNull());
  EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->toPlainText(), "Gulpo's quest has ended!");

  ModalCatcher catcher;
  EXPECT_TRUE(window->ShowMessageDialog(mkGameOver));
  ASSERT_TRUE(WaitForBoxes(catcher));
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_EQ(catcher.seen[0].title, "Oh Dear!");
  // The box on the screen is the same dialog object that Prepare filled above, not one made for
  // each message.
  EXPECT_EQ(catcher.seen[0].widget, dialog.get());
}

// The player learns which picture is missing and why, in the dialog itself; the dialog shows.
TEST_F(WindowTest, BrokenPictureIsNamedInThePictureArea) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing", nullptr, "file not found"},
      {"empty", "", "not a picture this program can read"},
      {"text", "not a picture\n", "not a picture this program can read"},
      {"cut short", "BM\x36\x00\x0c\x00", "not a picture this program can read"},
  };
  MakeWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed first, so that each row decides alone whether there is a file, whatever the row
    // before it left.
    folder.Remove("dl_lostlife.bmp");
    // Only a null pointer leaves the file out. The other rows create one, so their reason has to
    // come from trying to read it.
    if (c.bytes) {
      std::ofstream out(folder.Folder() + "images/dl_lostlife.bmp", std::ios::binary);
      out << c.bytes;
    }
    // A picture that cannot be read is no failure of Prepare: it still returns true, and the words
    // and caption are set as usual. It returns false for an unknown kind, as a later test checks.
    ASSERT_TRUE(dialog->Prepare(mkLifeLost, *window, session().folders));
    EXPECT_TRUE(Control<QLabel>(*dialog, "picture")->pixmap().isNull());
    // The reason follows the full path of the file. The folder and the name are joined as they
    // are, so ImagesDir has to end in its own separator.
    EXPECT_EQ(Control<QLabel>(*dialog, "picture")->text().toStdString(), session().folders.ImagesDir + "dl_lostlife.bmp: " + c.reason);
    EXPECT_EQ(Control<QTextEdit>(*dialog, "messageText")->toPlainText(), "Eaten by a hungry ghost!");
  }
  // A good picture afterwards replaces the words.
  folder.WritePicture("dl_lostlife.bmp", 257, 249, Qt::red);
  ASSERT_TRUE(dialog->Prepare(mkLifeLost, *window, session().folders));
  EXPECT_FALSE(Control<QLabel>(*dialog, "picture")->pixmap().isNull());
  EXPECT_TRUE(Control<QLabel>(*dialog, "picture")->text().isEmpty());
}

// Neither box has a close button: Escape and the window system's close leave it open, and
// only OK ends it.
TEST_F(WindowTest, OnlyOkClosesTheGameBoxes) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  struct Case {
    const char* name;
    std::function<void()> open;
    QDialog* box;
    QPushButton* ok;
  };
  // Built after MakeWindow, as the rows hold plain pointers to the two boxes and their buttons,
  // which must exist by then.
  const Case cases[] = {
      {"message dialog", [this] { window->ShowMessageDialog(mkLifeLost); }, dialog.get(), Control<QPushButton>(*dialog, "okButton")},
      {"about box", [this] { window->ShowAbout(); }, about.get(), Control<QPushButton>(*about, "okButton")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each starts at the value that fails, so a box that never opened, or a catcher that never
    // ran, cannot pass the checks below.
    bool afterEscape = false, afterWindowClose = false, afterClose = false, closeAccepted = true;
    ModalCatcher catcher([&](QWidget* w) {
      QTest::keyClick(w, Qt::Key_Escape);
      afterEscape = w->isVisible();
      // The close a window manager asks for arrives at the window, as here.
      QCloseEvent fromWindowSystem;
      QCoreApplication::sendEvent(w->windowHandle(), &fromWindowSystem);
      // A close event starts out accepted, so it counts as refused only if the box has called
      // ignore() on it.
      closeAccepted = fromWindowSystem.isAccepted();
      afterWindowClose = w->isVisible();
      // The third way to close: a call from within the program, which must be refused like the
      // event sent to the window.
      w->close();
      afterClose = w->isVisible();
      // Comes last because it is the one step that ends the box; the tries before it need the box
      // still open.
      c.ok->click();
    });
    c.open();
    ASSERT_TRUE(WaitForBoxes(catcher));
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].widget, c.box);
    EXPECT_TRUE(afterEscape);
    EXPECT_FALSE(closeAccepted);
    EXPECT_TRUE(afterWindowClose);
    EXPECT_TRUE(afterClose);
    EXPECT_FALSE(c.box->isVisible());
    EXPECT_EQ(c.box->result(), QDialog::Accepted);
  }
}

TEST_F(WindowTest, UnknownKindShowsNothing) {
  MakeWindow();
  // In place before the calls, so that a box opened by mistake would be recorded and fail the
  // check that none was seen.
  ModalCatcher catcher;
  EXPECT_FALSE(dialog->Prepare(static_cast<MessageKind>(4), *window, session().folders));
  EXPECT_FALSE(window->ShowMessageDialog(static_cast<MessageKind>(-1)));
  EXPECT_TRUE(catcher.seen.empty());
  // The unknown kind is turned down before the dialog's text is touched.
  EXPECT_TRUE(Control<QTextEdit>(*dialog, "messageText")->toPlainText().isEmpty());
}

TEST_F(WindowTest, DialogOpensModalCentredWithOkFocused) {
  MakeWindow();
  // Moved off the screen's corner, so that a dialog centred without adding the window's own
  // position would land in the wrong place.
  window->move(100, 60);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QPoint at;
  QWidget* focus = nullptr;
  bool modal = false;
  int outer = 0, imageLeft = 0, buttonLeft = 0;
  // Position, focus and layout are read while the box is open, and the click that closes it comes
  // last.
  ModalCatcher catcher([&](QWidget* w) {
    at = w->pos();
    focus = w->focusWidget();
    modal = w->isModal();
    // The width with the window frame, which the picture and button are centred on. Without a
    // frame it is 544 and the picture starts at 144; with, say, 4 pixels on each side it is 552
    // and the picture starts at 276 - 128 = 148.
    outer = w->frameGeometry().width();
    imageLeft = Control<QLabel>(*dialog, "picture")->x();
    buttonLeft = Control<QPushButton>(*dialog, "okButton")->x();
    Control<QPushButton>(*dialog, "okButton")->click();
  });
  window->ShowMessageDialog(mkLevelComplete);
  ASSERT_TRUE(WaitForBoxes(catcher));
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_TRUE(modal);
  EXPECT_EQ(focus, Control<QPushButton>(*dialog, "okButton"));
  // Both sizes include the frame, for the window and for the dialog; mixing outer and inner sizes
  // would shift the result by part of the frame.
  EXPECT_EQ(at, CentreOver(window->frameGeometry(), dialog->frameGeometry().size()));
  // Picture and button centred across the outer width, frame included.
  EXPECT_EQ(imageLeft, outer / 2 - 257 / 2);
  EXPECT_EQ(buttonLeft, outer / 2 - 105 / 2);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WindowTest, AboutBoxDesign) {
  MakeWindow();
  EXPECT_EQ(about->windowTitle(), "About");
  EXPECT_EQ(about->size(), QSize(425, 251));
  EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(about->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(Control<QFrame>(*about, "pictureFrame")->geometry(), QRect(8, 8, 49, 49));
  EXPECT_EQ(Control<QLabel>(*about, "picture")->geometry(), QRect(8, 8, 32, 32));
  EXPECT_EQ(Control<QLabel>(*about, "title")->text(), "Gulpo");
  EXPECT_EQ(Control<QLabel>(*about, "title")->geometry(), QRect(64, 8, 161, 40));
  EXPECT_TRUE(Control<QLabel>(*about, "title")->font().bold());
  EXPECT_TRUE(Control<QLabel>(*about, "title")->font().italic());
  EXPECT_EQ(Control<QLabel>(*about, "title")->font().pixelSize(), 35);
  EXPECT_EQ(Control<QPlainTextEdit>(*about, "credits")->geometry(), QRect(8, 64, 409, 153));
  EXPECT_TRUE(Control<QPlainTextEdit>(*about, "credits")->isReadOnly());
  EXPECT_EQ(Control<QPlainTextEdit>(*about, "credits")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Control<QPushButton>(*about, "okButton")->text(), "&OK");
  // The button starts at 212 - 37 = 175 and ends at 224 + 25 = 249, two pixels above the bottom of
  // the 251 high box.
  EXPECT_EQ(Control<QPushButton>(*about, "okButton")->geometry(), QRect(425 / 2 - 75 / 2, 224, 75, 25));

  // The hero: yellow in the middle, white in the corners and in the open mouth on the right.
  const QImage hero = Control<QLabel>(*about, "picture")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(hero.size(), QSize(32, 32));
  // Both sides are opaque: Format_RGB32 reads back with full alpha, and QColor::rgb() gives the
  // same, so whole pixel values can be compared.
  EXPECT_EQ(hero.pixel(10, 20), QColor(255, 220, 0).rgb());
  EXPECT_EQ(hero.pixel(0, 0), QColor(Qt::white).rgb());
  EXPECT_EQ(hero.pixel(28, 16), QColor(Qt::white).rgb());
}

TEST_F(WindowTest, AboutCreditsNameTheLibrariesAndTheTunes) {
  MakeWindow();
  const QString credits = Control<QPlainTextEdit>(*about, "credits")->toPlainText();
  // An exact count, so adding or removing a line of the credits means changing this number too.
  EXPECT_EQ(credits.split('\n').size(), 34);
  for (const char* must : {"C++20", "Qt 6", "SDL2_mixer", "Munchy team", "ProTracker", "synthesised"})
    EXPECT_TRUE(credits.contains(must)) << must;
  const std::pair<const char*, const char*> tunes[] = {
      {"worn_all.mod", "Gulpo's Theme"}, {"tune1.mod", "First Bite"},         {"tune2.mod", "Corridor Shuffle"},
      {"tune3.mod", "Ghost Waltz"},      {"tune4.mod", "Power Pill Polka"},   {"tune5.mod", "Midnight Maze"},
      {"tune6.mod", "Cherry Jam"},       {"tune7.mod", "Haunted Halls"},      {"tune8.mod", "Last Crumb"},
  };
  for (const auto& [file, title] : tunes) {
    // File, title and author are parted by single tabs, and the line has to match to the
    // character; spaces in their place would fail.
    const QString line = QString(file) + "\t" + title + "\tMunchy team";
    EXPECT_TRUE(credits.contains(line)) << file;
  }
}

TEST_F(WindowTest, AboutOpensModalCentredOverTheWindow) {
  MakeWindow();
  window->move(300, 20);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QPoint at;
  QWidget* focus = nullptr;
  int outer = 0, buttonLeft = 0;
  ModalCatcher catcher([&](QWidget* w) {
    at = w->pos();
    focus = w->focusWidget();
    outer = w->frameGeometry().width();
    // As in the message dialog, the button is placed on opening from the outer width, so its place
    // is read while the box is up.
    buttonLeft = Control<QPushButton>(*about, "okButton")->x();
    Control<QPushButton>(*about, "okButton")->click();
  });
  window->ShowAbout();
  ASSERT_TRUE(WaitForBoxes(catcher));
  ASSERT_EQ(catcher.seen.size(), 1u);
  EXPECT_EQ(catcher.seen[0].title, "About");
  EXPECT_EQ(focus, Control<QPushButton>(*about, "okButton"));
  EXPECT_EQ(at, CentreOver(window->frameGeometry(), about->frameGeometry().size()));
  EXPECT_EQ(buttonLeft, outer / 2 - 75 / 2);
}

}  // namespace

namespace {

// While a modal box of the game is open, neither game timer runs; play goes on after it.
struct HoldCase {
  const char* name;
  std::function<void(GameWindow&)> open;
  const char* title;
  // Each row starts with three lives, so only the lost life ends with two.
  int livesAfter;
};

TEST_F(WindowTest, NoTimerRunsWhileAGameBoxIsOpen) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QAction* aboutItem = window->menuBar()->actions()[2]->menu()->actions()[0];
  QAction* scoresItem = window->menuBar()->actions()[0]->menu()->actions()[4];
  // The items are picked by their position in the menus, so this stops the test if an item added
  // above High Scores has moved it.
  ASSERT_EQ(scoresItem->text(), "&High Scores");
  const HoldCase cases[] = {
      {"Help > About", [aboutItem](GameWindow&) { aboutItem->trigger(); }, "About", 3},
      {"Game > High Scores", [scoresItem](GameWindow&) { scoresItem->trigger(); }, "High Scores", 3},
      {"a lost life", [](GameWindow& f) { LoseLife(GameWindowProbe::GameSession(f)); }, "Oh Dear!", 2},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything a box or a lost life may change is set again for each row, so no row depends on
    // the one before.
    session().game.Lives = 3;
    session().game.State = stPlaying;
    session().game.PowerMode = true;
    // Both timers are started by hand, as setting State does not start them. If they were idle
    // already, finding them stopped under the box would prove nothing.
    window->EnableGameTimer(true);
    window->EnablePowerTimer(true);
    // The starting values are the ones that fail, so the checks hold only if the catcher really
    // looked while the box was open.
    bool gameTimerOpen = true, powerTimerOpen = true;
    GameState stateOpen = stPlaying;
    ModalCatcher catcher([&](QWidget* w) {
      gameTimerOpen = GameWindowProbe::GameTimer(*window).isActive();
      powerTimerOpen = GameWindowProbe::PowerTimer(*window).isActive();
      stateOpen = session().game.State;
      AnswerOk(w);
    });
    c.open(*window);
    ASSERT_TRUE(WaitForBoxes(catcher));
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].title, c.title);
    EXPECT_FALSE(gameTimerOpen);
    EXPECT_FALSE(powerTimerOpen);
    // The same state as a pause by the player. What tells the two apart is the pause mark, which
    // has to stay off here.
    EXPECT_EQ(stateOpen, stSuspended);
    EXPECT_EQ(session().game.State, stPlaying);
    EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_EQ(session().game.Lives, c.livesAfter);
    // The game's own boxes are no leaving: nothing paused it.
    EXPECT_FALSE(GameWindowProbe::PauseMark(*window));
    window->EnableGameTimer(false);
    window->EnablePowerTimer(false);
  }
  session().game.State = stIdle;
}

}  // namespace
