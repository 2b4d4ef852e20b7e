// Loading the sprite sheets and level pictures, and laying and redrawing the pills.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <array>

#include "drawing_fixture.h"
#include "game/rules/playfield.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

constexpr std::array<const char*, 5> kSpriteFiles{"mun.bmp", "ghost.bmp", "bghost.bmp", "dot.bmp", "pdot.bmp"};

class SpritesTest : public DrawingTest {
 protected:
  // Each test gets a folder of its own, which is deleted with the fixture, so files removed or
  // damaged in one test do not reach another.
  QTemporaryDir dir;

  void SetUp() override {
    DrawingTest::SetUp();
    // The slash belongs to the folder's text. The paths in error messages are compared with
    // PathOf, which joins folder and name in the same way.
    folders.ImagesDir = dir.path().toStdString() + "/";
  }

  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }

  // A sheet whose pixel (0, 0) is the colour key and (1, 0) is a colour named by shade.
  void WriteSheet(const char* name, int w, int h, int shade) const {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(shade, 10, 20));
    image.setPixel(0, 0, qRgb(128, 128, 0));
    // BMP stores the colours without loss, which the exact comparison with the key depends on. A
    // failed ASSERT leaves just this function; the calling test goes on but counts as failed.
    ASSERT_TRUE(image.save(dir.filePath(name), "BMP"));
  }

  void WriteAllSheets() const {
    WriteSheet("mun.bmp", 128, 64, 1);
    WriteSheet("ghost.bmp", 128, 32, 2);
    WriteSheet("bghost.bmp", 128, 32, 3);
    WriteSheet("dot.bmp", 24, 24, 4);
    WriteSheet("pdot.bmp", 24, 24, 5);
  }
};

TEST_F(SpritesTest, LoadsFiveSheetsMarksThemAndMakesMasks) {
  WriteAllSheets();
  std::string error;
  ASSERT_TRUE(LoadSprites(session, error)) << error;
  EXPECT_TRUE(pictures.MasksBuilt);
  struct Case {
    const char* name;
    const Bitmap* sheet;
    const Bitmap* mask;
    int w, h, shade;
  };
  // The ghost sheets share one size and so do the pills, so the shade is what tells whether a file
  // went into the right bitmap.
  const Case cases[] = {{"mun", &pictures.PlayerSheet, &pictures.PlayerMask, 128, 64, 1},
                        {"ghost", &pictures.GhostSheet, &pictures.GhostMask, 128, 32, 2},
                        {"bghost", &pictures.ScaredGhostSheet, &pictures.ScaredGhostMask, 128, 32, 3},
                        {"dot", &pictures.PillSprite, &pictures.PillMask, 24, 24, 4},
                        {"pdot", &pictures.PowerPillSprite, &pictures.PowerPillMask, 24, 24, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.sheet->Width(), c.w) << c.name;
    EXPECT_EQ(c.sheet->Height(), c.h) << c.name;
    EXPECT_TRUE(c.sheet->Transparent) << c.name;
    EXPECT_EQ(c.sheet->TransparentColor, kColourKey) << c.name;
    // The key pixel has gone black in the sheet and white in the mask, while TransparentColor
    // still holds the key itself.
    EXPECT_EQ(c.sheet->GetPixel(0, 0), kMaskBlack) << c.name;
    EXPECT_EQ(c.mask->GetPixel(0, 0), kMaskWhite) << c.name;
    EXPECT_EQ(c.sheet->GetPixel(1, 0), RGB(c.shade, 10, 20)) << c.name;
    EXPECT_EQ(c.mask->GetPixel(1, 0), kMaskBlack) << c.name;
  }
}

TEST_F(SpritesTest, LaterStartsKeepTheFirstSprites) {
  WriteAllSheets();
  std::string error;
  ASSERT_TRUE(LoadSprites(session, error));
  ASSERT_TRUE(QFile::remove(dir.filePath("ghost.bmp")));
  // With a file gone, success means that the sheets are not loaded afresh once a load has
  // succeeded.
  EXPECT_TRUE(LoadSprites(session, error));
  EXPECT_EQ(pictures.GhostSheet.Width(), 128);
}

TEST_F(SpritesTest, MissingOrBrokenFileIsNamedAndNothingIsBuilt) {
  for (const char* missing : kSpriteFiles) {
    // Puts back the file the previous round removed, so exactly one is missing each time. The
    // session stays the same, and sheets read in a failed round must not make a later call count
    // as done.
    WriteAllSheets();
    ASSERT_TRUE(QFile::remove(dir.filePath(missing)));
    std::string error;
    EXPECT_FALSE(LoadSprites(session, error)) << missing;
    EXPECT_NE(error.find(PathOf(missing)), std::string::npos) << error;
    EXPECT_NE(error.find("file not found"), std::string::npos) << error;
    EXPECT_FALSE(pictures.MasksBuilt) << missing;
  }
  WriteAllSheets();
  QFile garbage(dir.filePath("dot.bmp"));
  ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
  garbage.write("not a bitmap");
  // Closing flushes the text to the disk before LoadSprites reads the file.
  garbage.close();
  std::string error;
  EXPECT_FALSE(LoadSprites(session, error));
  EXPECT_NE(error.find(PathOf("dot.bmp")), std::string::npos) << error;
  EXPECT_NE(error.find("not a picture this program can read"), std::string::npos) << error;
  EXPECT_FALSE(pictures.MasksBuilt);
  // The next start tries every file again.
  WriteAllSheets();
  EXPECT_TRUE(LoadSprites(session, error)) << error;
  EXPECT_TRUE(pictures.MasksBuilt);
}

TEST_F(SpritesTest, LevelPictureReplacesTheBitmapWhole) {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(qRgb(250, 250, 250));
  ASSERT_TRUE(picture.save(dir.filePath("grid1.jpg"), "JPEG", 100));
  Bitmap bitmap(640, 447, 0x00123456);
  std::string error;
  ASSERT_TRUE(LoadPicture(PathOf("grid1.jpg"), bitmap, error)) << error;
  EXPECT_EQ(bitmap.Width(), 40);
  EXPECT_EQ(bitmap.Height(), 30);
  // JPEG is lossy, so the 250 that was written is checked with a margin instead of exactly.
  EXPECT_GE(bitmap.GetPixel(39, 29) & 0xFF, 240u);
}

// Pills: real masks made from keyed sprites, so that drawing a pill twice changes nothing.
class PillsTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    UsePatternPictures();
    // UsePatternPictures has set the flag, and MakeMasks below would skip its work without this.
    pictures.MasksBuilt = false;
    // Keeps a disc around (12, 12) and turns the rest into the key: (18, 12) gives 36 and stays,
    // (19, 12) gives 49 and becomes transparent.
    for (Bitmap* sprite : {&pictures.PillSprite, &pictures.PowerPillSprite}) {
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
          if ((x - 12) * (x - 12) + (y - 12) * (y - 12) > 40) sprite->SetPixel(x, y, kColourKey);
    }
    MakeMasks(pictures);
    // Playfield and frame start as plain copies of the level picture, so a difference from it
    // later on is a drawn pill. The copies come after MakeMasks, but do not depend on it.
    pictures.PlayfieldImage = pictures.LevelImage;
    pictures.FrameImage = pictures.LevelImage;
  }

  bool PillDrawnAt(int column, int row) const {
    // For cell (1, 1) this is pixel (28, 28), well inside the disc that SetUp keeps.
    const int x = 32 * column - 16 + 12, y = 32 * row - 16 + 12;  // the middle of the pill
    return pictures.PlayfieldImage.GetPixel(x, y) != pictures.LevelImage.GetPixel(x, y);
  }
};

TEST_F(PillsTest, LaidOnMazeCellsWithPowerPillsInMazeCorners) {
  game.WallRows = LevelFrom({"0AAAAAAAAAAAAAAAAAC", "5G 00", "", "5", "5", "5", "5", "5", "F", "5", "5", "5",
                        "3AAAAAAAAAAAAAAAAA9"});
  game.PillGrid[1][1] = '*';  // left over from an earlier level on a cell that is no longer maze
  game.PillGrid[3][5] = '#';
  LayPills(session);
  struct Case {
    int column, row;
    char pill;
  };
  const Case cases[] = {
      {1, 1, ' '},  {19, 1, '#'}, {1, 13, '#'}, {19, 13, '#'}, {2, 1, '*'}, {1, 2, '*'},
      {2, 2, '*'},  // "G" is no hex digit, yet a maze cell
      {3, 2, '*'},  // so is a blank
      {4, 2, ' '},  {5, 2, ' '},  // past the end of a short row
      {5, 3, ' '},  {10, 7, ' '}, {1, 9, '*'},
  };
  for (const Case& c : cases) {
    // PillGrid is indexed by row, then column, both from 1, unlike the level's strings, which
    // start at 0.
    EXPECT_EQ(game.PillGrid[c.row][c.column], c.pill) << c.column << "," << c.row;
    EXPECT_EQ(PillDrawnAt(c.column, c.row), c.pill != ' ') << c.column << "," << c.row;
  }
  int pills = 0;
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 19; ++c) pills += game.PillGrid[r][c] != ' ';
  // Both ways of counting must agree, odd characters and short rows included. This level has 18 +
  // 3 + 9 + 19 = 49 pills.
  EXPECT_EQ(pills, CountPills(game.WallRows));
  // Laying pills changes the pictures in memory and shows nothing in the window yet.
  EXPECT_TRUE(host.WindowCopies.empty());
}

TEST_F(PillsTest, RedrawDrawsOnlyUneatenPillsAndChangesNothingAlreadyDrawn) {
  game.WallRows = LevelFilledWith('F');
  LayPills(session);
  // Takes one pill away in the grid and in the picture alike. The playfield kept below as the
  // reference therefore has no pill on (5, 5), and a redraw must not bring it back.
  game.PillGrid[5][5] = ' ';
  ErasePill(pictures, 5, 5);
  const Bitmap playfield = pictures.PlayfieldImage;
  // Scribble over the frame: a redraw puts back exactly the pill squares.
  pictures.FrameImage.Fill(0x00ABCDEF);
  RedrawPills(session);
  EXPECT_EQ(pictures.PlayfieldImage.Pixels(), playfield.Pixels());
  for (int r = 1; r <= 13; ++r) {
    for (int c = 1; c <= 19; ++c) {
      const int x = 32 * c - 16 + 12, y = 32 * r - 16 + 12;
      EXPECT_EQ(pictures.FrameImage.GetPixel(x, y), game.PillGrid[r][c] == ' ' ? 0x00ABCDEFu : pictures.PlayfieldImage.GetPixel(x, y))
          << c << "," << r;
      // This point lies 28 pixels from the square's left edge. The square is 24 wide and the next
      // one begins at 32, so it falls in the gap between two pills.
      EXPECT_EQ(pictures.FrameImage.GetPixel(x + 16, y), 0x00ABCDEFu) << "outside the pill square";
    }
  }
}

TEST_F(PillsTest, PaintWhilePlayingRedrawsPills) {
  game.WallRows = LevelFilledWith('F');
  LayPills(session);
  pictures.FrameImage.Fill(0);
  game.State = stSuspended;
  WindowPicture(session);
  // Pixel (124, 124) is the middle of the pill on cell (4, 4). It stays 0 while suspended, so
  // painting the window in that state does not put the pills back into the frame.
  EXPECT_EQ(pictures.FrameImage.GetPixel(32 * 4 - 4, 32 * 4 - 4), 0u);
  game.State = stPlaying;
  WindowPicture(session);
  EXPECT_EQ(pictures.FrameImage.GetPixel(32 * 4 - 4, 32 * 4 - 4), pictures.PlayfieldImage.GetPixel(32 * 4 - 4, 32 * 4 - 4));
}

}  // namespace
