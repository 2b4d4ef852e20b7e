// The window's size: the factors a screen has room for, the factor a run starts at, pictures
// drawn larger without seams, and the window, its labels and its dialogs at twice the size.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <random>

#include "game/keep/high_score_book.h"
#include "game/keep/window_choice_store.h"
#include "game/window/command_line.h"
#include "game/window/game_view.h"
#include "game/window/picture_scaling.h"
#include "game/window/window_zoom.h"
#include "game/window/zoom_fit.h"
#include "game_window_probe.h"
#include "window_fixture.h"
#include "tests/support/options_file.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::testing::GameWindowProbe;
using munchy::testing::OptionsFileName;

namespace {

// Waits up to 5 s for condition. QTest's QTRY_ macros only return from the test function when
// the wait fails, which passes a GoogleTest case: a check of what this returns fails it.
template <class Condition>
bool Soon(Condition condition) {
  // The wait runs the event loop, so posted resizes, repaints and window-state changes are handled
  // meanwhile. It ends as soon as condition holds, and gives false if condition still fails after
  // the 5 s.
  return QTest::qWaitFor(condition, 5000);
}

// A frame like openbox's and a menu bar of the window's style.
constexpr QMargins kFrame(1, 21, 1, 5);
// The frame above adds 1 + 1 = 2 pixels across and 21 + 5 = 26 down. The bare "+ 2" and "+ 26" in
// the expectations below are these sums, so they change together with the margins.
constexpr int kMenu = 23;

// A screen whose available area starts at 0,0. A window at factor z needs 640z + 2 by 492z + 23 +
// 26 pixels of it with the default frame and menu: 642 x 541 at 1x, 1282 x 1033 at 2x, 1922 x 1525
// at 3x.
ZoomRoom RoomOf(int w, int h, QMargins frame = kFrame, int menu = kMenu) { return {QRect(0, 0, w, h), frame, menu}; }

// Windowed and full-screen factors are checked side by side because only the windowed one pays for
// the frame. On 1280 x 1007, 2x fills a full screen exactly (984 + 23 rows), yet a framed window
// there stays at 1x.
TEST(ZoomFit, TheFactorsEachScreenHasRoomFor) {
  struct Case {
    const char* name;
    ZoomRoom room;
    int largest;
    int fullScreen;  // of a screen the size of the available area
  };
  // The edge cases come in pairs, one pixel apart, to pin the comparison as "fits when equal". On
  // 2560 x 1440, 3x is narrow enough at 1922 but needs 1525 rows, so the height alone decides.
  const Case cases[] = {
      {"the tests' 1024 x 768 screen", RoomOf(1024, 768), 1, 1},
      {"1920 x 1080: 2x, not 3x", RoomOf(1920, 1080), 2, 2},
      {"2560 x 1440: 3x is too tall", RoomOf(2560, 1440), 2, 2},
      {"3840 x 2160: all four", RoomOf(3840, 2160), 4, 4},
      {"7680 x 4320: full screen stops at 4x", RoomOf(7680, 4320), 4, 4},
      {"smaller than the original window: 1x is still offered", RoomOf(600, 400), 1, 1},
      {"2x to the pixel", RoomOf(1280 + 2, 984 + kMenu + 26), 2, 2},
      {"one pixel short of 2x across", RoomOf(1280 + 1, 984 + kMenu + 26), 1, 2},
      {"one pixel short of 2x down", RoomOf(1280 + 2, 984 + kMenu + 25), 1, 2},
      {"full screen has no frame: 2x exactly", RoomOf(1280, 984 + kMenu), 1, 2},
      {"full screen one row short of 2x", RoomOf(1280, 984 + kMenu - 1), 1, 1},
      {"no frame: 3x on 1920 x 1500", RoomOf(1920, 1500, QMargins()), 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LargestFittingZoom(c.room), c.largest);
    // The loop starts at 2 because 1x is the factor of last resort: LargestFittingZoom gives it
    // even for 600 x 400, which is smaller than the 642 x 541 the window takes.
    for (int zoom = 2; zoom <= 4; ++zoom) EXPECT_EQ(ZoomFits(zoom, c.room), zoom <= c.largest) << zoom;
    // 0 and 5 are outside the range whatever the room. On 7680 x 4320 a 5x window would need only
    // 3202 x 2509 pixels, so a check of the room alone would wrongly let it through.
    EXPECT_FALSE(ZoomFits(0, c.room));
    EXPECT_FALSE(ZoomFits(5, c.room));
    EXPECT_EQ(FullScreenZoom(c.room.available.size(), c.room.menuHeight), c.fullScreen);
  }
  // Only the picture is multiplied: 3 x 640 = 1920 and 3 x 492 = 1476. The menu bar's height is
  // added once, unscaled, and the same holds for the frame in the next check.
  EXPECT_EQ(ClientSizeAt(3, kMenu), QSize(1920, 1476 + kMenu));
  EXPECT_EQ(OuterSizeAt(2, RoomOf(1920, 1080)), QSize(1282, 984 + kMenu + 26));
}

// Two fallbacks must stay apart. A valid factor that is too large drops to the largest one that
// fits (3x becomes 2x on 1920 x 1080), while a number outside 1 to 4 gives 1x even on a screen
// with room for 4x.
TEST(ZoomFit, TheFactorARunStartsAt) {
  struct Case {
    const char* name;
    int asked;
    ZoomRoom room;
    int zoom;
    std::string note;  // empty: none
  };
  const Case cases[] = {
      {"fits", 2, RoomOf(1920, 1080), 2, ""},
      {"the original window always fits", 1, RoomOf(600, 400), 1, ""},
      {"too large for the screen", 3, RoomOf(1920, 1080), 2,
       "size 3x does not fit the screen (1920 x 1080 available); the window opens at 2x"},
      {"nothing fits but 1x", 4, RoomOf(1024, 768), 1,
       "size 4x does not fit the screen (1024 x 768 available); the window opens at 1x"},
      {"no factor", 0, RoomOf(3840, 2160), 1, "size 0x is not one of 1x to 4x; the window opens at 1x"},
      {"beyond 4x", 9, RoomOf(3840, 2160), 1, "size 9x is not one of 1x to 4x; the window opens at 1x"},
      {"below zero", -2, RoomOf(3840, 2160), 1, "size -2x is not one of 1x to 4x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument names where the factor came from, for use in the note. Notes are
    // therefore searched for the part that follows, and only the absence of a note is compared
    // exactly.
    const StartZoom start = ChooseStartZoom(c.asked, "the size", c.room);
    EXPECT_EQ(start.zoom, c.zoom);
    if (c.note.empty())
      EXPECT_EQ(start.note, "");
    else
      EXPECT_NE(start.note.find(c.note), std::string::npos) << start.note;
  }
}

// The window moves no further than needed to bring its far edges in, and the top-left corner wins
// when both cannot be met, so that the menu bar stays within reach.
TEST(ZoomFit, AGrownWindowIsPulledOntoTheScreen) {
  struct Case {
    const char* name;
    QPoint wanted;
    QSize outer;
    QRect available;
    QPoint place;
  };
  const QRect screen(0, 0, 1920, 1080);
  // The 2x window wanted at row 107 would end at 107 + 1033 = 1140, so it moves up to 1080 - 1033
  // = 47 and keeps its column. The panel case starts the available area at row 30, which pushes
  // row 10 down to 30.
  const Case cases[] = {
      {"1x stays where it opens", {192, 107}, {642, 541}, screen, {192, 107}},
      {"2x moves up just enough", {192, 107}, {1282, 1033}, screen, {192, 47}},
      {"right and bottom edges", {1500, 900}, {642, 541}, screen, {1278, 539}},
      {"a panel at the top", {192, 10}, {642, 541}, QRect(0, 30, 1920, 1050), {192, 30}},
      {"larger than the screen: the top-left corner stays on it", {192, 107}, {1922, 1499}, screen, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceWithin(c.wanted, c.outer, c.available), c.place);
  }
}

// A picture of random pixels.
QImage Noise(int w, int h, unsigned seed) {
  // Random colours make neighbouring pixels differ, so a copy shifted by one pixel shows up at
  // once. The fixed seed gives the same picture on each run, and the set alpha byte matches what
  // pixel() returns for RGB32.
  QImage image(w, h, QImage::Format_RGB32);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
  return image;
}

// The pieces of a 16 x 12 picture, drawn one by one as a game's changed rectangles are.
const QRect kPieces[] = {{0, 0, 7, 5}, {7, 0, 9, 5}, {0, 5, 3, 7}, {3, 5, 13, 4}, {3, 9, 13, 3}};

// At a whole factor each source pixel must become a k x k square with no filtering, so equality is
// exact: at 3x, the target pixel 7,4 is the source pixel 2,1.
TEST(PictureScaling, WholeScalesMakeSquaresAndPiecesMeetExactly) {
  const QImage source = Noise(16, 12, 7);
  for (int k : {1, 2, 3, 4}) {
    SCOPED_TRACE(k);
    QImage whole(16 * k, 12 * k, QImage::Format_RGB32);
    // Magenta marks what has not been drawn: a pixel that ScaleRectInto leaves out keeps this
    // colour and fails the comparison below.
    whole.fill(Qt::magenta);
    ScaleRectInto(source, source.rect(), k, whole);
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        ASSERT_EQ(whole.pixel(x, y), source.pixel(x / k, y / k)) << x << "," << y;
    QImage pieces(whole.size(), QImage::Format_RGB32);
    pieces.fill(Qt::magenta);
    // The five pieces tile the 16 x 12 picture without gap or overlap, so drawing them in turn
    // must give the same image as drawing it in one go.
    for (const QRect& r : kPieces) ScaleRectInto(source, r, k, pieces);
    EXPECT_EQ(pieces, whole);
  }
  // A rectangle reaching beyond the picture draws only what lies in both.
  QImage small(8, 8, QImage::Format_RGB32);
  // The target has room for 4 x 4 source pixels at 2x, and the rectangle starts at 2,2, so drawing
  // begins at 4,4. Pixel 3,3 keeps its magenta, and 7,7 shows source pixel 3,3; the rest of the
  // rectangle is cut off.
  small.fill(Qt::magenta);
  ScaleRectInto(source, QRect(2, 2, 40, 40), 2, small);
  EXPECT_EQ(small.pixel(3, 3), 0xFFFF00FFu);
  EXPECT_EQ(small.pixel(4, 4), source.pixel(2, 2));
  EXPECT_EQ(small.pixel(7, 7), source.pixel(3, 3));
}

// Fractional factors put piece edges inside a target pixel: at 1.25 the edge at x = 7 lands on
// 8.75, so both neighbours have a share in column 8. That is where a seam would show, and what the
// comparison of whole and pieces looks for.
TEST(PictureScaling, FractionalScalesAreSmoothAndPiecesMeetWithoutSeams) {
  const QImage source = Noise(16, 12, 11);
  for (double s : {1.25, 1.5, 2.5, 3.75}) {
    SCOPED_TRACE(s);
    // The expected size rounds up so that a partly covered last pixel still belongs to the target.
    // For the full picture the four factors come out even, for instance 16 x 1.25 = 20 and 12 x
    // 1.25 = 15.
    const QRect all = ScaledRect(source.rect(), s);
    EXPECT_EQ(all.size(), QSize(static_cast<int>(std::ceil(16 * s)), static_cast<int>(std::ceil(12 * s))));
    QImage whole(all.size(), QImage::Format_RGB32);
    whole.fill(Qt::magenta);
    ScaleRectInto(source, source.rect(), s, whole);
    QImage pieces(all.size(), QImage::Format_RGB32);
    pieces.fill(Qt::magenta);
    for (const QRect& r : kPieces) ScaleRectInto(source, r, s, pieces);
    int worst = 0, blended = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) {
        const QRgb a = whole.pixel(x, y), b = pieces.pixel(x, y);
        ASSERT_NE(b, 0xFFFF00FFu) << "a seam at " << x << "," << y;
        // The largest difference in a single colour channel is kept. A difference of 2 is let
        // through for rounding in the filter; a piece blended against the wrong neighbours would
        // differ far more in a picture of random colours.
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        // The nearest source pixel is what plain enlargement would show. The limits 15 and 11 keep
        // the lookup inside the 16 x 12 picture should the division ever round up to its edge.
        const QRgb nearest = source.pixel(std::min(static_cast<int>(x / s), 15), std::min(static_cast<int>(y / s), 11));
        if (a != nearest) ++blended;
      }
    EXPECT_LE(worst, 2) << "the pieces differ from the picture drawn whole";
    // Without this count a plain enlargement would pass as well, since its pieces meet too. More
    // than a quarter of the pixels must differ from their nearest source pixel.
    EXPECT_GT(blended, whole.width() * whole.height() / 4) << "the picture is filtered, not blown up";
  }
}

TEST(PictureScaling, DialogPicturesAtZoomAndDeviceRatio) {
  const QImage source = Noise(10, 6, 3);
  struct Case {
    int zoom;
    double ratio;
    QSize device;
  };
  // Zoom and device ratio multiply: 2 x 1.5 = 3 gives 30 x 18 device pixels. At 1 x 1.25 the exact
  // size would be 12.5 x 7.5, which rounds up to 13 x 8 so that no edge is lost.
  const Case cases[] = {{1, 1.0, {10, 6}}, {2, 1.0, {20, 12}}, {1, 2.0, {20, 12}}, {2, 1.5, {30, 18}}, {1, 1.25, {13, 8}}};
  for (const Case& c : cases) {
    // Both values go into one number for the failure message: zoom 2 at ratio 1.5 reads 21.5. This
    // tells apart the two cases that share the 20 x 12 size.
    SCOPED_TRACE(c.zoom * 10 + c.ratio);
    const QPixmap pixmap = ZoomedPixmap(source, c.zoom, c.ratio);
    // A pixmap's size() counts device pixels. The ratio checked next is what makes Qt lay it out
    // at the zoomed size only, not at the larger device size.
    EXPECT_EQ(pixmap.size(), c.device);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.ratio);
    // Exact squares can be demanded only where the product is whole, as 2 x 1.5 is. For 1.25 the
    // pixels are blended, so that case checks just the size and the ratio.
    if (IsWholeScale(c.zoom * c.ratio)) {
      const int k = static_cast<int>(c.zoom * c.ratio);
      const QImage got = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) ASSERT_EQ(got.pixel(x, y), source.pixel(x / k, y / k));
    }
  }
}

TEST(CommandLineZoom, FactorAndFullScreen) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    int zoom;
    bool fullScreen;
    std::string errHas;
  };
  // A zoom of 0 stands for "not given". It is also what a refused argument leaves behind, so
  // exitCode tells the two apart: 0 to play, 2 for a command line that cannot be used. The spaced
  // and fractional values make sure the whole text is parsed strictly.
  const Case cases[] = {
      {"neither", {}, 0, 0, false, ""},
      {"1", {"--zoom", "1"}, 0, 1, false, ""},
      {"4 with =", {"--zoom=4"}, 0, 4, false, ""},
      {"full screen", {"--full-screen"}, 0, 0, true, ""},
      {"both", {"--full-screen", "--zoom", "2"}, 0, 2, true, ""},
      {"0", {"--zoom", "0"}, 2, 0, false, "--zoom takes a whole number from 1 to 4, not \"0\""},
      {"9", {"--zoom", "9"}, 2, 0, false, "not \"9\""},
      {"a letter", {"--zoom", "x"}, 2, 0, false, "not \"x\""},
      {"a fraction", {"--zoom", "1.5"}, 2, 0, false, "not \"1.5\""},
      {"negative", {"--zoom", "-2"}, 2, 0, false, "not \"-2\""},
      {"spaced", {"--zoom", " 2"}, 2, 0, false, "not \" 2\""},
      {"empty", {"--zoom", ""}, 2, 0, false, "not \"\""},
      {"without a value", {"--zoom"}, 2, 0, false, "Missing value"},
      {"full screen takes no value", {"--full-screen=yes"}, 2, 0, false, "full-screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The program's name goes first, as in argv, because the reader does not take the first entry
    // for an option.
    const GameCommandLine got = ReadGameCommandLine(QStringList{"Munchy"} + c.arguments);
    EXPECT_EQ(got.exitCode, c.exitCode);
    EXPECT_EQ(got.outcome, c.exitCode ? GameCommandLine::Exit : GameCommandLine::Play);
    EXPECT_EQ(got.zoom, c.zoom);
    EXPECT_EQ(got.fullScreen, c.fullScreen);
    if (c.errHas.empty())
      EXPECT_EQ(got.err, "");
    else
      EXPECT_NE(got.err.find(c.errHas), std::string::npos) << got.err;
  }
  const GameCommandLine help = ReadGameCommandLine({"Munchy", "--help"});
  EXPECT_NE(help.out.find("--zoom <factor>"), std::string::npos);
  EXPECT_NE(help.out.find("--full-screen"), std::string::npos);
}

// The view's pixels, as the screen shows them.
QImage Shown(GameWindow& window) {
  // Grabbing the view renders its child labels as well, so the status texts are part of the image.
  // The conversion gives pixel values that compare directly with those of other RGB32 images.
  return window.View().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A playfield of random pixels shown through ShowOnWindow, as the rules draw.
Bitmap NoiseBitmap(unsigned seed) {
  // The bitmap covers just the playfield, 447 rows out of the 492 the client area has at 1x. The
  // rows below hold the status bar.
  Bitmap b(640, 447);
  std::mt19937 rng(seed);
  for (int y = 0; y < 447; ++y)
    for (int x = 0; x < 640; ++x) b.SetPixel(x, y, rng() & 0xFFFFFFu);
  return b;
}

// Every pixel of the playfield (rows 0 to 446) shown as a zoom x zoom square of the window image.
void ExpectSquares(const QImage& shown, const QImage& image, int zoom) {
  // An ASSERT in a helper returns from the helper alone: the first wrong pixel ends this scan
  // instead of reporting thousands, and the calling test goes on to its other checks.
  for (int y = 0; y < 447 * zoom; ++y)
    for (int x = 0; x < 640 * zoom; ++x)
      ASSERT_EQ(shown.pixel(x, y), image.pixel(x / zoom, y / zoom)) << x << "," << y << " at " << zoom << "x";
}

TEST_F(WindowTest, AtTwiceTheSizePictureLabelsAndChangesAreTwiceAsLarge) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // This image of the untouched 1x window is the reference for the last comparison, so it must be
  // taken before the zoom changes or anything is drawn.
  const QImage before = Shown(*window);

  window->SizeAndFullScreen().SetZoom(2);
  QCoreApplication::processEvents();
  const Bitmap noise = NoiseBitmap(5);
  // Column 639 is left out: the window's own repaint never reaches it.
  window->ShowOnWindow(noise, Rect{0, 0, 639, 447});
  EXPECT_EQ(window->centralWidget()->size(), QSize(1280, 984));
  EXPECT_EQ(window->height(), 984 + window->menuBar()->height()) << "the menu bar keeps its size";
  ExpectSquares(Shown(*window), GameWindowProbe::WindowImage(*window), 2);
  // The status bar picture under the labels, doubled too.
  EXPECT_EQ(Shown(*window).pixel(10, 2 * 448), AppFolder::kStatbarColour);
  // Row 895 and column 10 halve to 447 and 5. Row 447 lies just below the playfield's last row,
  // 446, so ExpectSquares does not reach it and it is checked here.
  EXPECT_EQ(Shown(*window).pixel(10, 2 * 448 - 1), GameWindowProbe::WindowImage(*window).pixel(5, 447));

  // A changed rectangle is shown at twice its size, and only it.
  Bitmap green(640, 447, RGB(10, 200, 30));
  // Right and bottom are exclusive: columns 100 to 134 and rows 50 to 80 turn green. At 2x they
  // cover 200 to 269 by 100 to 161, so the checks take both extreme corners and then the first
  // pixel outside on the right and on the left.
  window->ShowOnWindow(green, Rect{100, 50, 135, 81});
  const QImage changed = Shown(*window);
  EXPECT_EQ(changed.pixel(200, 100), 0xFF0AC81Eu);
  EXPECT_EQ(changed.pixel(269, 161), 0xFF0AC81Eu);
  EXPECT_EQ(changed.pixel(270, 161), GameWindowProbe::WindowImage(*window).pixel(135, 80));
  EXPECT_EQ(changed.pixel(199, 100), GameWindowProbe::WindowImage(*window).pixel(99, 50));
  ExpectSquares(changed, GameWindowProbe::WindowImage(*window), 2);

  // The labels twice as large, their text set at twice the size.
  const QRect score = GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->geometry();
  // Twice the 1x geometry checked further down: 440, 460, 193 x 22 becomes 880, 920, 386 x 44, and
  // the 19 pixel font becomes 38.
  EXPECT_EQ(score, QRect(880, 920, 386, 44));
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->font().pixelSize(), 38);
  window->SetPowerLabelVisible(true);
  window->SetLabelText(PowerLabel, "10");
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, PowerLabel)->font().pixelSize(), 38);

  // And back: the original window, pixel for pixel.
  window->SizeAndFullScreen().SetZoom(1);
  // The power label was turned on for the font check above. Left visible, it would count as a
  // difference from the first image.
  window->SetPowerLabelVisible(false);
  QCoreApplication::processEvents();
  // The window has to draw its own image again here, replacing the noise and the green rectangle,
  // or the comparison with the first image would fail.
  window->RepaintWindow();
  EXPECT_EQ(window->centralWidget()->size(), QSize(640, 492));
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->geometry(), QRect(440, 460, 193, 22));
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->font().pixelSize(), 19);
  const QImage after = Shown(*window);
  int differing = 0;
  // The bounding box of all differing pixels, grown by a union with each one. It goes into the
  // failure message, to show which part of the window changed.
  QRect where;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != before.pixel(x, y)) {
        ++differing;
        where |= QRect(x, y, 1, 1);
      }
  EXPECT_EQ(differing, 0) << "in " << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
}

TEST_F(WindowTest, DialogsGrowWithTheWindowAndComeBack) {
  MakeWindow();
  // Taken before any zoom, so that the return to 1x can be compared with the font the button
  // started with.
  const QFont buttonFont = dialog->findChild<QPushButton*>("okButton")->font();
  // The factor goes up twice and then straight back to 1x, which catches sizes multiplied on top
  // of the previous ones: 2x followed by 3x must give 3 times the original, not 6.
  for (int zoom : {2, 3, 1}) {
    SCOPED_TRACE(zoom);
    window->SizeAndFullScreen().SetZoom(zoom);
    QSize messageSize, aboutSize;
    int textPixels = 0, titlePixels = 0;
    QRect button;
    // One catcher serves both boxes and tells them apart by type. Everything is measured while the
    // box is showing, because AnswerOk closes it.
    ModalCatcher catcher([&](QWidget* box) {
      if (auto* m = qobject_cast<MessageDialog*>(box)) {
        messageSize = m->size();
        textPixels = m->findChild<QTextEdit*>("messageText")->font().pixelSize();
        button = m->findChild<QPushButton*>("okButton")->geometry();
      } else {
        aboutSize = box->size();
        titlePixels = box->findChild<QLabel*>("title")->font().pixelSize();
      }
      AnswerOk(box);
    });
    ASSERT_TRUE(window->ShowMessageDialog(mkLifeLost));
    ASSERT_TRUE(WaitForBoxes(catcher));
    window->ShowAbout();
    // The count runs over the catcher's whole life, so 2 means the message dialog from before plus
    // the About box.
    ASSERT_TRUE(WaitForBoxes(catcher, 2));
    EXPECT_EQ(messageSize, QSize(544, 385) * zoom);
    EXPECT_EQ(textPixels, 19 * zoom);
    EXPECT_EQ(button.size(), QSize(105, 41) * zoom);
    EXPECT_EQ(button.top(), 336 * zoom);
    EXPECT_EQ(aboutSize, QSize(425, 251) * zoom);
    EXPECT_EQ(titlePixels, 35 * zoom);
    const QFont now = dialog->findChild<QPushButton*>("okButton")->font();
    // Equality at 1x asks for the original font itself, not merely one of the same size. For
    // larger factors QFontInfo gives the pixel size really used, since a font set in points
    // reports -1 for its own pixelSize().
    if (zoom == 1)
      EXPECT_EQ(now, buttonFont) << "back at 1x the button has the window's own font";
    else
      EXPECT_GT(QFontInfo(now).pixelSize(), QFontInfo(buttonFont).pixelSize());
  }
}

// The boxes laid out by Qt grow with the window as the drawn ones do: their text, spacing and
// buttons zoom times as large, so that a box stays in proportion beside the game at 2x or 3x.
TEST_F(WindowTest, HighScoresControlsAndVolumeGrowWithTheWindowAndComeBack) {
  QTemporaryDir dir;
  HighScoreBook book(dir.path() + "/highscores.txt");
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  // One recorded score puts a row into the High Scores table. Its "1200" is the text that the size
  // of the cells is measured on.
  window->RecordScore(1200, 3);
  struct Seen {
    QSize size;
    int textPixels = 0;
    int buttonWidth = 0;
  };
  struct Box {
    const char* name;
    int menu;
    const char* item;
    const char* text;     // a cell of the table (the score) or a row's words
    const char* control;  // OK, the first key's button or a slider
  };
  // Opens one box through its menu item, measures it while it shows and closes it again. A label
  // or control that is not found leaves its 0 in the result.
  auto open = [this](const Box& b) {
    Seen seen;
    ModalCatcher catcher([&](QWidget* box) {
      seen.size = box->size();
      // Labels are found by their raw text, in which the shortcut mark is still present. That is
      // why the Volume row is listed as "&Effects:".
      for (const QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == b.text) seen.textPixels = QFontInfo(label->font()).pixelSize();
      if (const auto* control = box->findChild<QWidget*>(b.control)) seen.buttonWidth = control->width();
      box->close();
    });
    MenuItem(*window, b.menu, b.item)->trigger();
    EXPECT_TRUE(WaitForBoxes(catcher));
    EXPECT_EQ(catcher.seen.size(), 1u);
    return seen;
  };
  const Box boxes[] = {{"High Scores", 0, "High Scores", "1200", "okButton"},
                       {"Controls", 1, "Controls...", "Up", "key_Up_0"},
                       {"Volume", 1, "Volume...", "&Effects:", "effectsVolume"}};
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    window->SizeAndFullScreen().SetZoom(1);
    const Seen at1 = open(b);
    // A label that was not found would give 0 here and 0 at each factor, and the comparisons of
    // text size below would then pass without measuring anything.
    ASSERT_GT(at1.textPixels, 0);
    for (int zoom : {2, 3, 1}) {
      SCOPED_TRACE(zoom);
      window->SizeAndFullScreen().SetZoom(zoom);
      const Seen now = open(b);
      // Text is set at the larger size, and a font's lines do not grow quite in step with it: the
      // boxes grow nearly, not exactly, k times.
      EXPECT_NEAR(now.textPixels, at1.textPixels * zoom, zoom) << "the text";
      EXPECT_GE(now.buttonWidth, at1.buttonWidth * zoom) << "the button";
      // The margin is a fifth of the scaled size: a box 400 wide at 1x must come to 800 at 2x,
      // give or take 160.
      EXPECT_NEAR(now.size.width(), at1.size.width() * zoom, at1.size.width() * zoom / 5)
          << now.size.width() << " x " << now.size.height();
      EXPECT_NEAR(now.size.height(), at1.size.height() * zoom, at1.size.height() * zoom / 5)
          << now.size.width() << " x " << now.size.height();
      if (zoom == 1) {
        EXPECT_EQ(now.size, at1.size) << "back at 1x the box is as it was";
      }
    }
  }
}

TEST_F(WindowTest, TheWindowSizeIsRememberedAndFallsBackToTheScreen) {
  WindowChoiceStore store;
  QFile::remove(OptionsFileName());
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // Qt's offscreen screen: room for the original window only.
  ASSERT_LT(screen.height(), 984);
  // Each case sets what the options file remembers and what the command line asks, with 0 and
  // false for arguments not given, then lists the state the window must start in and the message
  // expected.
  struct Case {
    const char* name;
    bool stored;
    WindowChoices remembered;
    int zoomArgument;
    bool fullArgument;
    int zoom;
    bool fullScreen;
    std::string err;
  };
  // An argument wins over the file as a whole: --zoom 2 over a remembered full screen opens a
  // window, although 2x then falls back to 1x for want of room.
  const Case cases[] = {
      {"nothing stored", false, {}, 0, false, 1, false, ""},
      {"remembered 1x", true, {1, false}, 0, false, 1, false, ""},
      {"remembered full screen", true, {1, true}, 0, false, 1, true, ""},
      {"remembered 3x no longer fits", true, {3, false}, 0, false, 1, false,
       "Munchy: the remembered window size 3x does not fit the screen"},
      {"a broken remembered size", true, {7, false}, 0, false, 1, false,
       "Munchy: the remembered window size 7x is not one of 1x to 4x"},
      {"--zoom 2 does not fit either", true, {1, true}, 2, false, 1, false,
       "Munchy: --zoom 2x does not fit the screen"},
      {"--full-screen over a remembered window", true, {1, false}, 0, true, 1, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The menu choice at the end of each round writes the file, so it has to go before the next
    // case, or "nothing stored" would not hold.
    QFile::remove(OptionsFileName());
    if (c.stored) store.Save(c.remembered);
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, &store});
    GameWindowProbe::OpenSound(*window);
    // Only Begin runs under the capture. The absence of a message is tested by looking for the
    // "Munchy:" prefix, so other output on stderr does not fail the case.
    testing::internal::CaptureStderr();
    window->SizeAndFullScreen().Begin(c.zoomArgument, c.fullArgument);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GameWindowProbe::WindowedZoom(*window), c.zoom);
    EXPECT_EQ(GameWindowProbe::FullScreen(*window), c.fullScreen);
    EXPECT_EQ(GameWindowProbe::FullScreenItem(*window)->isChecked(), c.fullScreen);
    EXPECT_EQ(bool(window->windowState() & Qt::WindowFullScreen), c.fullScreen);
    if (c.err.empty())
      EXPECT_EQ(err.find("Munchy:"), std::string::npos) << err;
    else
      EXPECT_NE(err.find(c.err), std::string::npos) << err;
    EXPECT_EQ(QFile::exists(OptionsFileName()), c.stored) << "starting writes nothing";
    // A remembered 3x stays in the file although this run opens at 1x, so it applies again on a
    // screen with room for it.
    if (c.stored) {
      EXPECT_EQ(store.Load(), c.remembered) << "a fallback leaves the file as it is";
    }
    // Only the sizes the screen has room for are offered.
    EXPECT_TRUE(GameWindowProbe::SizeItem(*window, 1)->isEnabled());
    for (int zoom = 2; zoom <= 4; ++zoom) EXPECT_FALSE(GameWindowProbe::SizeItem(*window, zoom)->isEnabled()) << zoom;
    EXPECT_TRUE(GameWindowProbe::SizeItem(*window, c.zoom)->isChecked());
    // A choice from the menu is kept at once.
    GameWindowProbe::FullScreenItem(*window)->trigger();
    // What is saved is the state in force, not the one remembered: after the 3x case falls back,
    // switching to full screen stores 1x with full screen on, and the 3x is gone.
    EXPECT_EQ(store.Load(), (WindowChoices{c.zoom, !c.fullScreen}));
    // The window holds a pointer to the store, which is local to this test, while the window
    // belongs to the fixture and would otherwise outlive it.
    window.reset();
  }
  QFile::remove(OptionsFileName());
}

TEST_F(WindowTest, FullScreenCentresThePictureOnBlackAndEscapeLeavesIt) {
  WindowChoiceStore store;
  QFile::remove(OptionsFileName());
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, &store});
  GameWindowProbe::OpenSound(*window);
  // As the program starts it: the window placed before it shows.
  window->SizeAndFullScreen().Begin(0, false);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QRect available = window->screen()->availableGeometry();
  EXPECT_TRUE(available.contains(window->frameGeometry()))
      << "opens on the screen: " << window->frameGeometry().x() << ", " << window->frameGeometry().y() << " of width "
      << window->frameGeometry().width() << " in " << available.width() << " x " << available.height();
  // The position before full screen, to which Escape must bring the window back.
  const QPoint place = window->pos();
  GameWindowProbe::FullScreenItem(*window)->trigger();
  ASSERT_TRUE(Soon([this] { return bool(window->windowState() & Qt::WindowFullScreen); }));
  const QSize screen = window->screen()->geometry().size();
  // The state flag can change before the new geometry arrives, so the size is awaited separately.
  // The measurements below need the final size.
  ASSERT_TRUE(Soon([&] { return window->size() == screen; })) << window->size().width() << " x " << window->size().height();
  GameView& view = window->View();
  const int zoom = FullScreenZoom(screen, window->menuBar()->sizeHint().height());
  EXPECT_EQ(view.Zoom(), zoom);
  const QRect picture = view.PictureRect();
  EXPECT_EQ(picture.size(), QSize(640, 492) * zoom);
  EXPECT_EQ(picture.center(), view.rect().center()) << "centred";
  // Labels are placed relative to the picture, not the view: the centring offset is added once and
  // only the 440, 460 is multiplied by the factor.
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->geometry().topLeft(), picture.topLeft() + QPoint(440, 460) * zoom);
  const QImage shown = Shown(*window);
  EXPECT_EQ(shown.pixel(picture.left() + 5, picture.top() + 5), AppFolder::kTitleColour);
  // A black margin exists only where the screen is larger than the picture. With no margin the
  // sampled pixel would lie outside the image, so each side is tested on its own.
  if (picture.left() > 0) {
    EXPECT_EQ(shown.pixel(picture.left() - 1, picture.top() + 5), 0xFF000000u);
  }
  if (picture.top() > 0) {
    EXPECT_EQ(shown.pixel(picture.left() + 5, picture.top() - 1), 0xFF000000u);
  }
  EXPECT_TRUE(window->menuBar()->isVisible()) << "the menus stay reachable";

  // The key is sent to the game window, and its shortcuts work only while that window is active,
  // so activation has to finish first.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Escape);
  ASSERT_TRUE(Soon([this] { return !(window->windowState() & Qt::WindowFullScreen); }));
  EXPECT_FALSE(GameWindowProbe::FullScreen(*window));
  EXPECT_TRUE(Soon([this] { return window->centralWidget()->size() == QSize(640, 492); }));
  EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->geometry(), QRect(440, 460, 193, 22));
  // Back where it stood, which lay on the screen whole.
  EXPECT_TRUE(Soon([&] { return window->pos() == place; }))
      << window->pos().x() << ", " << window->pos().y() << ", not " << place.x() << ", " << place.y();
  EXPECT_TRUE(available.contains(window->frameGeometry()));
  // Leaving by Escape counts as a choice and is saved like one from the menu, so the next run
  // starts in a window.
  EXPECT_EQ(store.Load(), (WindowChoices{1, false}));
  window.reset();
  QFile::remove(OptionsFileName());
}

// A menu used in full screen and closed with Escape leaves the menu bar holding the keys; the
// next Escape must still leave full screen, whichever menu was open (a submenu too).
struct EscapeCase {
  const char* name;
  int escapesToCloseMenus;  // what closes the menus opened, before the one that leaves
  bool submenu;             // Window Size opened under Options
};

TEST_F(WindowTest, OneEscapeLeavesFullScreenOnceTheMenuIsClosed) {
  const EscapeCase cases[] = {
      {"the Options menu", 1, false},
      {"Options > Window Size", 2, true},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    WindowChoiceStore store;
    QFile::remove(OptionsFileName());
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, &store});
    GameWindowProbe::OpenSound(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    GameWindowProbe::FullScreenItem(*window)->trigger();
    ASSERT_TRUE(Soon([this] { return bool(window->windowState() & Qt::WindowFullScreen); }));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A key as the window system delivers it, to the open menu's window or the game window's:
    // Qt then lets the focus widget claim it before the window's shortcuts, as on a desktop.
    auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      // The popup on top gets the key, as it would from a keyboard. With a submenu open that is
      // the submenu, so successive Escapes close the menus from the inside out.
      QWidget* to = QApplication::activePopupWidget();
      if (!to) to = window.get();
      QTest::keyClick(to->windowHandle(), key, modifiers);
    };
    QMenu* options = window->menuBar()->actions()[1]->menu();
    press(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(Soon([options] { return options->isVisible(); }));
    if (c.submenu) {
      press(Qt::Key_W);
      // The submenu has opened once the active popup is no longer the Options menu. Pressing
      // Escape earlier would close Options itself and put the count of Escapes out.
      ASSERT_TRUE(Soon([options] { return QApplication::activePopupWidget() != options; }));
    }
    for (int i = 0; i < c.escapesToCloseMenus; ++i) press(Qt::Key_Escape);
    ASSERT_TRUE(Soon([] { return !QApplication::activePopupWidget(); }));
    EXPECT_TRUE(GameWindowProbe::FullScreen(*window)) << "closing the menu is all the Escape did";
    // This is the situation under test, not a side issue: if the focus had gone back to the view,
    // the next Escape would reach the window without passing the menu bar.
    EXPECT_EQ(QApplication::focusWidget(), window->menuBar()) << "the bar holds the keys, as on a desktop";
    press(Qt::Key_Escape);
    // Checked right after the key press, with no wait, because the window's own record must change
    // at once. The window system's state may follow later and is awaited on the next line.
    EXPECT_FALSE(GameWindowProbe::FullScreen(*window)) << "the bar took the Escape for itself";
    EXPECT_TRUE(Soon([this] { return !(window->windowState() & Qt::WindowFullScreen); }));
    EXPECT_EQ(store.Load(), (WindowChoices{1, false}));
    window.reset();
    QFile::remove(OptionsFileName());
  }
}

}  // namespace
