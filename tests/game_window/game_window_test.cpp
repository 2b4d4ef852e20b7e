// The game window as created: caption, size, menus, labels, pictures, and its close.

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "game/rules/status_bar.h"
#include "game/rules/transitions.h"
#include "game/window/game_view.h"
#include "game_window_probe.h"
#include "log_lines.h"
#include "menu_letters.h"
#include "window_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::CountLines;
using munchy::testing::GameWindowProbe;
using munchy::testing::InOrder;

namespace {

// The window is shown before it is measured, because Qt settles the layout of the central widget
// and the menu bar only then. The sizes read after that are the ones a player gets.
TEST_F(WindowTest, CaptionNameAndFixedClientArea) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->windowTitle(), "Zandor Gulpo");
  EXPECT_EQ(window->centralWidget()->size(), QSize(640, 492));
  // Fixed: the window can take exactly one size, and offers no maximise button.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->size(), window->minimumSize());
  // The menu bar's height depends on the platform's style and font, so it is read from the widget,
  // not written as a number. QWidget::height() leaves out the frame and caption, so the client
  // area and the menu bar must add up exactly.
  EXPECT_EQ(window->height(), 492 + window->menuBar()->height());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // Qt clamps a resize to the minimum and maximum sizes. With both equal, a request for 800 x 600
  // must leave the client area at 640 x 492.
  window->resize(800, 600);
  EXPECT_EQ(window->centralWidget()->size(), QSize(640, 492));
}

// One expected entry of a menu. An entry that names no shortcut expects the empty string, which is
// what an action without a key gives, so a key added by mistake fails the test.
struct MenuItem {
  const char* text;  // empty: a separator
  bool checkable;
  const char* shortcut = "";
};
struct MenuDesign {
  const char* title;
  std::vector<MenuItem> items;
};

// Menus and items are compared by position, so the order and the separators are checked along with
// the captions. Only the entries of the top menus are compared; what a submenu such as Game Speed
// holds is not looked at here.
TEST_F(WindowTest, MenusCaptionsCheckItemsAndShortcuts) {
  MakeWindow();
  const std::vector<MenuDesign> expected = {
      {"&Game",
       {{"&Start", false},
        {"&End", false},
        {"", false},
        {"&Pause", true},
        {"&High Scores", false},
        {"&Level Set...", false},
        {"Random &Mazes", false},
        {"&Replays...", false},
        {"", false},
        {"E&xit", false}}},
      {"&Options",
       {{"&Sound FX", true},
        {"&Music", true},
        {"&Volume...", false},
        {"", false},
        {"&Game Speed", false},
        {"", false},
        {"&Window Size", false},
        {"&Full Screen", true, "F11"},
        {"&High Contrast", true},
        {"", false},
        {"&Controls...", false}}},
      {"&Help", {{"&About", false}}},
  };
  const QList<QAction*> menus = window->menuBar()->actions();
  // A different count must stop the test here, since the loop below indexes the real menus by the
  // expected positions and would run past the end of a shorter list.
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    SCOPED_TRACE(expected[m].title);
    EXPECT_EQ(menus[m]->text(), expected[m].title);
    QMenu* menu = menus[m]->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
      const MenuItem& e = expected[m].items[static_cast<std::size_t>(i)];
      SCOPED_TRACE(i);
      // An empty expected text must meet a separator and a caption must not. Separators skip the
      // text comparison but still go through the two checks below, where they count as not
      // checkable and without a key.
      EXPECT_EQ(items[i]->isSeparator(), std::string(e.text).empty());
      if (!items[i]->isSeparator()) {
        EXPECT_EQ(items[i]->text(), e.text);
      }
      EXPECT_EQ(items[i]->isCheckable(), e.checkable);
      EXPECT_EQ(items[i]->shortcut().toString(), e.shortcut);
    }
  }
}

// Every menu opens by Alt and its letter, and each item of a menu has a letter of its own.
TEST_F(WindowTest, EveryMenuAndItemHasAnAltLetterOfItsOwn) {
  MakeWindow();
  EXPECT_EQ(munchy::test::MenuLetterFaults(window->menuBar()->actions(), "the menu bar"), std::vector<std::string>{});
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  munchy::test::ExpectAltLettersOpenMenus(*window);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  // The filter sees the widget's events only while this object lives. Qt drops a destroyed filter,
  // so a counter made inside a loop counts for its own round alone.
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  // The paint is counted before the widget handles it. The base class returns false, which lets
  // the event go on to the widget, so counting does not change what is drawn.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// The widget to watch is looked up by a function, since the table is built once and each case
// finds its widget in the window it is given. The call is what must not paint it at once.
struct PaintCase {
  const char* name;
  std::function<QWidget*(GameWindow&)> widget;
  std::function<void(GameWindow&)> call;
};

// What the rules ask of the window inside a command or a tick never paints there and then: a
// paint waits on the display server for the one before it, and held the game up on a busy
// machine. The paint comes from the event loop right after.
TEST_F(WindowTest, CommandsAndTicksLeaveThePaintToTheEventLoop) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const PaintCase cases[] = {
      {"the whole window", [](GameWindow& w) { return static_cast<QWidget*>(&w.View()); },
       [](GameWindow& w) { w.RepaintWindow(); }},
      {"the score", [](GameWindow& w) { return static_cast<QWidget*>(GameWindowProbe::StatusLabelWidget(w, ScoreLabel)); },
       [](GameWindow& w) { w.SetLabelText(ScoreLabel, "100"); }},
      {"the lives", [](GameWindow& w) { return static_cast<QWidget*>(GameWindowProbe::StatusLabelWidget(w, LivesLabel)); },
       [](GameWindow& w) { w.SetLabelText(LivesLabel, "2"); }},
      {"the countdown", [](GameWindow& w) { return static_cast<QWidget*>(GameWindowProbe::StatusLabelWidget(w, PowerLabel)); },
       [](GameWindow& w) {
         // The countdown is hidden at first, and Qt sends no paint events to a hidden widget.
         // Without this line the wait for a later paint would run out.
         w.SetPowerLabelVisible(true);
         w.SetLabelText(PowerLabel, "12");
       }},
      {"the status bar after a pill", [](GameWindow& w) { return static_cast<QWidget*>(GameWindowProbe::StatusLabelWidget(w, PillsLabel)); },
       [](GameWindow& w) {
         // The count is changed first so that the status bar has a new text to show. QLabel
         // ignores a text equal to the one it has, and then no paint would follow.
         GameWindowProbe::GameSession(w).game.PillsEaten += 1;
         UpdateStatus(GameWindowProbe::GameSession(w));
       }},
  };
  for (const PaintCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* widget = c.widget(*window);
    ASSERT_NE(widget, nullptr);
    // Paints still pending from before are done first.
    QTest::qWait(50);
    // The counter is attached only after the wait, so a paint left over from showing the window or
    // from the case before is not taken for one made by the call.
    PaintCounter counter(*widget);
    c.call(*window);
    // No event loop has run since the call, so a count above 0 could come only from a synchronous
    // repaint. A paint merely requested with update() is still queued and arrives during the wait
    // on the next line.
    EXPECT_EQ(counter.paints, 0) << "painted inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 5000)) << "never painted afterwards";
  }
}

// What one label must look like before any game has started. The geometry is in the coordinates of
// the label's parent, as QWidget::geometry() gives it.
struct LabelCase {
  StatusLabel label;
  QRect geometry;  // for the countdown only its top-left counts
  Qt::Alignment horizontal;
  QColor text;
  const char* initial;
  bool visible;
};

TEST_F(WindowTest, StatusLabelsAtCreation) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QColor blue(0, 0, 255), red(255, 0, 0);
  const LabelCase cases[] = {
      {PillsLabel, {48, 460, 97, 22}, Qt::AlignRight, blue, "000/000", true},
      {LevelLabel, {232, 460, 22, 22}, Qt::AlignHCenter, blue, "1", true},
      {LivesLabel, {338, 460, 20, 22}, Qt::AlignHCenter, blue, "3", true},
      {ScoreLabel, {440, 460, 193, 22}, Qt::AlignRight, blue, "0", true},
      {PowerLabel, {0, 0, 0, 0}, Qt::AlignLeft, red, "0", false},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.label);
    QLabel* l = GameWindowProbe::StatusLabelWidget(*window, c.label);
    ASSERT_NE(l, nullptr);
    // The countdown's size follows its text and font, so it has no fixed numbers to compare. The
    // other four labels must match their whole rectangle.
    if (c.label == PowerLabel)
      EXPECT_EQ(l->pos(), QPoint(0, 0));
    else
      EXPECT_EQ(l->geometry(), c.geometry);
    // The alignment also holds vertical flags, so it is masked before the comparison.
    EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    EXPECT_EQ(l->palette().color(QPalette::WindowText), c.text);
    // The palette's Window colour is painted only where autoFillBackground is on, so the black
    // background needs both this check and the next.
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(l->autoFillBackground());
    EXPECT_EQ(l->text(), c.initial);
    // isVisible() is false for every child of a window that is not shown, so this check depends on
    // the show() above.
    EXPECT_EQ(l->isVisible(), c.visible);
    EXPECT_TRUE(l->font().bold());
    // pixelSize() gives -1 for a font sized in points, so this also proves that the size was set
    // in pixels and does not vary with the screen's resolution.
    EXPECT_EQ(l->font().pixelSize(), 19);
    // The rounded face where it is installed, else its free stand-in.
    const QString family = QFontInfo(l->font()).family();
    // QFontInfo names the font really in use, where the label's font() would only repeat the
    // family that was asked for.
    EXPECT_TRUE(family == "Arial Rounded MT Bold" || family == "Comfortaa") << family.toStdString();
  }
  EXPECT_FALSE(window->PowerLabelVisible());
}

// The countdown grows with its text while the score keeps the width it was created with.
TEST_F(WindowTest, CountdownSizesItselfToItsText) {
  MakeWindow();
  window->SetPowerLabelVisible(true);
  EXPECT_TRUE(window->PowerLabelVisible());
  window->SetLabelText(PowerLabel, "9");
  const int narrow = GameWindowProbe::StatusLabelWidget(*window, PowerLabel)->width();
  window->SetLabelText(PowerLabel, "10");
  // The exact widths depend on the installed font, so only the growth from one digit to two is
  // checked.
  EXPECT_GT(GameWindowProbe::StatusLabelWidget(*window, PowerLabel)->width(), narrow);
  window->SetLabelText(ScoreLabel, "123456");
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->text(), "123456");
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->width(), 193);
}

// Two surfaces are compared: the window's own image, which holds the title, and a grab of the
// central widget, which adds what is drawn over it.
TEST_F(WindowTest, IdleWindowShowsTitleThenStatusBar) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QImage& img = GameWindowProbe::WindowImage(*window);
  EXPECT_EQ(img.pixel(0, 0), AppFolder::kTitleColour);
  // The last pixel of the copy: 639 columns and 479 rows from 0 end at column 638 and row 478. Row
  // 478 is title in this image although the status bar covers it on screen.
  EXPECT_EQ(img.pixel(638, 478), AppFolder::kTitleColour);
  // The paint copies 639 x 479 pixels: the last column and row of the title stay black.
  EXPECT_EQ(img.pixel(639, 100), 0xFF000000u);
  EXPECT_EQ(img.pixel(100, 479), 0xFF000000u);
  // On screen the status bar picture covers rows 448 to 490, under the labels.
  const QImage shown = window->centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Column 10 lies left of the first label, which starts at 48, so these pixels show the pictures
  // and not a label's black background. The picture takes 43 rows, 448 to 490, and row 491 is the
  // last of the 492.
  EXPECT_EQ(shown.pixel(10, 447), AppFolder::kTitleColour);
  EXPECT_EQ(shown.pixel(10, 448), AppFolder::kStatbarColour);
  EXPECT_EQ(shown.pixel(10, 490), AppFolder::kStatbarColour);
  EXPECT_EQ(shown.pixel(10, 491), 0xFF000000u);
}

// The rectangle's right and bottom edges are exclusive: 100 to 135 covers columns 100 to 134, and
// 50 to 81 covers rows 50 to 80. The pixels just outside must still show the title.
TEST_F(WindowTest, ShowOnWindowCopiesOnlyTheRectangle) {
  MakeWindow();
  Bitmap source(640, 447, RGB(10, 200, 30));
  window->ShowOnWindow(source, Rect{100, 50, 135, 81});
  const QImage& img = GameWindowProbe::WindowImage(*window);
  // RGB(10, 200, 30) is 0A, C8 and 1E in hexadecimal, and QImage puts the opaque alpha FF in
  // front.
  EXPECT_EQ(img.pixel(100, 50), 0xFF0AC81Eu);
  EXPECT_EQ(img.pixel(134, 80), 0xFF0AC81Eu);
  EXPECT_EQ(img.pixel(135, 80), AppFolder::kTitleColour);
  EXPECT_EQ(img.pixel(134, 81), AppFolder::kTitleColour);
  EXPECT_EQ(img.pixel(99, 50), AppFolder::kTitleColour);
}

TEST_F(WindowTest, MissingPicturesNamedInOneMessageAndGameStillCreated) {
  struct Case {
    std::vector<std::string> missing;
  };
  // The last case lacks both pictures and still allows one message, which must name both. Its
  // title.bmp comes last because the check for a black window looks at the last name.
  const Case cases[] = {{{"title.bmp"}}, {{"statbar.bmp"}}, {{"statbar.bmp", "title.bmp"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing.size());
    AppFolder local;
    for (const auto& m : c.missing) local.Remove(m);
    // The log is declared before the audio that keeps its address, so it is destroyed after it.
    std::vector<std::string> localLog;
    RecordingAudio localAudio(&localLog);
    // The catcher must exist before the window is created: the message is modal, and with nobody
    // to answer it the test would hang.
    ModalCatcher catcher;
    auto f = std::make_unique<GameWindow>(localAudio, local.Folder(), nullptr, WindowStores{});
    GameWindowProbe::OpenSound(*f);
    // The count must be right before the first message is read below.
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].title, "Gulpo");
    for (const auto& m : c.missing) EXPECT_TRUE(catcher.seen[0].text.contains(QString::fromStdString(m)));
    // Everything after the pictures was still created: the labels, the timers and the session().sound.
    EXPECT_NE(GameWindowProbe::StatusLabelWidget(*f, PowerLabel), nullptr);
    EXPECT_EQ(GameWindowProbe::GameTimer(*f).interval(), 45);
    EXPECT_TRUE(localAudio.IsOpen);
    EXPECT_TRUE(GameWindowProbe::OptionMark(*f, SoundFxOption));
    // The window shows black where the title is missing.
    if (c.missing.back() == "title.bmp") {
      EXPECT_EQ(GameWindowProbe::WindowImage(*f).pixel(5, 5), 0xFF000000u);
    }
    f.reset();
  }
}

TEST_F(WindowTest, NoMessageWhenPicturesAreThere) {
  ModalCatcher catcher;
  MakeWindow();
  EXPECT_TRUE(catcher.seen.empty());
  EXPECT_EQ(session().folders.AppDir, folder.Folder());
  EXPECT_EQ(session().folders.ImagesDir, folder.Folder() + "images/");
}

// The game is put in a suspended state with its timer running, so that closing has something to
// end. An idle window would pass the state and timer checks without doing anything.
TEST_F(WindowTest, ClosingEndsTheGameAndClosesTheAudio) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->EnableGameTimer(true);
  session().game.State = stSuspended;
  ASSERT_TRUE(audio.IsOpen);
  window->close();
  EXPECT_EQ(session().game.State, stIdle);
  EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
  EXPECT_FALSE(GameWindowProbe::PowerTimer(*window).isActive());
  EXPECT_FALSE(audio.IsOpen);
  // The music stopped before the device closed.
  EXPECT_TRUE(InOrder(log, {"Audio StopAllSongs", "Audio Close"}));
  // Closing once only: the window's destruction does not close the device again.
  window.reset();
  // The log belongs to the fixture and not to the window, so it can still be read after the window
  // is gone.
  EXPECT_EQ(CountLines(log, "Audio Close"), 1);
}

}  // namespace

namespace {

// One state of the game and the colour the window must then show. The pause mark matters because a
// paused game and one held by a dialog share the state stSuspended.
struct ExposeCase {
  GameState state;
  bool pauseChecked;
  QRgb expected;
};

TEST_F(WindowTest, UncoveredWindowPaintsTheStatesPicture) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Each picture gets a plain colour of its own, so a single pixel tells which one was painted:
  // green 100 is 0xFF006400 for the playfield, blue 100 is 0xFF000064 for the frame.
  session().pictures.PlayfieldImage = Bitmap(640, 447, RGB(0, 100, 0));
  session().pictures.FrameImage = Bitmap(640, 447, RGB(0, 0, 100));
  const ExposeCase cases[] = {
      {stIdle, false, AppFolder::kTitleColour},
      {stIdle, true, AppFolder::kTitleColour},
      {stSuspended, false, 0xFF006400u},  // held by a dialog: the playfield without sprites
      {stSuspended, true, 0xFF000064u},   // paused: the frame with its sprites
      {stPlaying, false, 0xFF006400u},
  };
  for (const ExposeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + (c.pauseChecked ? " paused" : ""));
    session().game.State = c.state;
    GameWindowProbe::SetPauseMark(*window, c.pauseChecked);
    // The state is set directly in the session, which asks for no paint. Hiding and showing the
    // window makes Qt expose it afresh in each case.
    window->hide();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Paints still queued after the exposure are delivered here. Without this the image could
    // still hold the picture of the case before.
    QApplication::processEvents();
    EXPECT_EQ(GameWindowProbe::WindowImage(*window).pixel(300, 200), c.expected);
  }
  // The loop ends in a playing state that no real game stands behind, so the session is set back
  // to idle before the fixture tears the window down.
  session().game.State = stIdle;
}

}  // namespace
