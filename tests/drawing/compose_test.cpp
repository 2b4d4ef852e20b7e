// Composing ghosts, the hero and pills into the frame through their masks, the rectangles
// shown on the window, and what a paint shows.

#include <optional>

#include "drawing_fixture.h"
#include "game/rules/playfield.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// Right and Bottom lie outside the rectangle, so one with Left 16 and Right 47 covers x from 16 to
// 46, which is 31 pixels.
bool Inside(const Rect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

// A sprite covers 31 by 31 pixels although its columns in the sheet are 32 apart.
Rect Square(int x, int y) { return Rect{x, y, x + 31, y + 31}; }

// The frame after one sprite draw: the old square restored from the playfield, then the new
// square ANDed with the outline at (maskX, maskY) and ORed with the picture at (sheetX, sheetY).
Bitmap ExpectedSpriteDraw(const Bitmap& playfield, const Bitmap& frameBefore, int newX, int newY, int oldX, int oldY, const Bitmap& mask,
                          int maskX, int maskY, const Bitmap& sheet, int sheetX, int sheetY) {
  Bitmap out = frameBefore;
  const Rect oldSq = Square(oldX, oldY), newSq = Square(newX, newY);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      // Restoring must come before the AND and OR. After a step of 4 pixels the two squares share
      // 27 columns, and there the sprite has to lie over clean playfield, not over the remains of
      // its previous picture.
      Pixel p = frameBefore.GetPixel(x, y);
      if (Inside(oldSq, x, y)) p = playfield.GetPixel(x, y);
      if (Inside(newSq, x, y)) {
        // x - newX runs from 0 to 30 inside the new square, so with maskX 32 the mask is read from
        // column 32 to 62. The sheet is addressed the same way from its own corner.
        p &= mask.GetPixel(maskX + x - newX, maskY + y - newY);
        p |= sheet.GetPixel(sheetX + x - newX, sheetY + y - newY);
      }
      // The loops stay within the frame, so the part of a square that reaches past the edge is
      // dropped here.
      out.SetPixel(x, y, p);
    }
  }
  return out;
}

// The first differing pixel, if any.
std::optional<std::pair<int, int>> FirstDifference(const Bitmap& a, const Bitmap& b) {
  // The scan goes row by row and is bounded by a's size, so b must be at least as large, and any
  // pixels it has beyond that are not compared.
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return std::make_pair(x, y);
  return std::nullopt;
}

class ComposeTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    // The patterns differ from pixel to pixel and from picture to picture, so reading the wrong
    // sheet, column or row shows up as a differing pixel.
    UsePatternPictures();
  }
};

// The ghost's outline is read at (0, 0) whatever its direction, and the direction picks a column
// of the sheet alone. Power mode swaps both mask and sheet.
TEST_F(ComposeTest, GhostRestoresThenAndsFirstColumnOutlineThenOrsItsPicture) {
  struct Case {
    const char* name;
    int newX, newY, oldX, oldY, dir;
    bool power;
    int column;
  };
  const Case cases[] = {
      {"right", 20, 16, 16, 16, dirRight, false, 0},
      {"left", 236, 272, 240, 272, dirLeft, false, 32},
      {"down", 48, 52, 48, 48, dirDown, false, 64},
      {"up", 592, 396, 592, 400, dirUp, false, 96},
      {"scared, down", 48, 52, 48, 48, dirDown, true, 64},
      {"scared, left", 300, 100, 304, 100, dirLeft, true, 32},
      {"no direction draws column 0", 100, 100, 100, 100, dirNone, false, 0},
      {"partly past the picture", 620, 430, 616, 430, dirRight, false, 0},
  };
  for (const Case& c : cases) {
    game.PowerMode = c.power;
    host.WindowCopies.clear();
    // The frame keeps what the earlier cases drew, so the expected picture is built from a copy
    // taken just before this draw.
    const Bitmap before = pictures.FrameImage;
    const Bitmap playfieldBefore = pictures.PlayfieldImage;
    DrawGhost(session, c.newX, c.newY, c.oldX, c.oldY, c.dir);
    const Bitmap& mask = c.power ? pictures.ScaredGhostMask : pictures.GhostMask;
    const Bitmap& sheet = c.power ? pictures.ScaredGhostSheet : pictures.GhostSheet;
    const Bitmap expected = ExpectedSpriteDraw(pictures.PlayfieldImage, before, c.newX, c.newY, c.oldX, c.oldY, mask, 0, 0, sheet, c.column, 0);
    const auto diff = FirstDifference(pictures.FrameImage, expected);
    // The message is evaluated only when the check fails, so diff is dereferenced only when it
    // holds a pixel.
    EXPECT_FALSE(diff) << c.name << " differs at " << diff->first << "," << diff->second;
    // The expected frame was built from the playfield as it is after the draw, so this check is
    // needed to prove that the ghost was not drawn into the playfield itself.
    EXPECT_FALSE(FirstDifference(pictures.PlayfieldImage, playfieldBefore)) << c.name;
    ASSERT_EQ(host.WindowCopies.size(), 1u) << c.name;
    // One copy has to cover both squares, or the old picture would stay visible on the window. For
    // "left" that is 236 to 271 across and 272 to 303 down.
    EXPECT_EQ(host.WindowCopies[0], UnionRect(Square(c.oldX, c.oldY), Square(c.newX, c.newY))) << c.name;
  }
}

// The numbers are written out here instead of being computed with UnionRect. A step to the right
// spans 240 to 244 + 31 = 275, and a step up spans 268 to 272 + 31 = 303, so the 35 lies along the
// direction of the step.
TEST_F(ComposeTest, GhostUnionRectangleOfAStepIs35By31) {
  DrawGhost(session, 244, 272, 240, 272, dirRight);
  DrawGhost(session, 240, 268, 240, 272, dirUp);
  ASSERT_EQ(host.WindowCopies.size(), 2u);
  EXPECT_EQ(host.WindowCopies[0], (Rect{240, 272, 275, 303}));
  EXPECT_EQ(host.WindowCopies[1], (Rect{240, 268, 271, 303}));
}

// Unlike the ghosts, the hero has an outline for every picture, so mask and sheet share one
// corner. The direction gives the column, and the mouth gives the row: 0 for frame 1, 32 for frame
// 0.
TEST_F(ComposeTest, HeroUsesTheSameSquareOfMaskAndSheet) {
  struct Case {
    const char* name;
    int playerDir, lastColumn, mouthFrame, column, row;
  };
  const Case cases[] = {
      {"right, mouth open", dirRight, 32, 1, 0, 0},
      {"left, mouth shut", dirLeft, 0, 0, 32, 32},
      {"down", dirDown, 0, 1, 64, 0},
      {"up, mouth shut", dirUp, 64, 0, 96, 32},
      {"standing keeps the last column", dirNone, 96, 1, 96, 0},
      {"standing keeps the last column, mouth shut", dirNone, 32, 0, 32, 32},
  };
  for (const Case& c : cases) {
    game.PlayerDir = c.playerDir;
    // The moving cases start from a column other than the expected one, which proves that the draw
    // replaces it. With dirNone the remembered column is used and must survive.
    game.LastPlayerColumn = c.lastColumn;
    game.MouthFrame = c.mouthFrame;
    game.PlayerStarted = false;  // the mouth stays as it is
    host.WindowCopies.clear();
    const Bitmap before = pictures.FrameImage;
    DrawPlayer(session, 244, 272, 240, 272);
    const Bitmap expected =
        ExpectedSpriteDraw(pictures.PlayfieldImage, before, 244, 272, 240, 272, pictures.PlayerMask, c.column, c.row, pictures.PlayerSheet, c.column, c.row);
    const auto diff = FirstDifference(pictures.FrameImage, expected);
    EXPECT_FALSE(diff) << c.name << " differs at " << diff->first << "," << diff->second;
    EXPECT_EQ(game.LastPlayerColumn, c.column) << c.name;
    ASSERT_EQ(host.WindowCopies.size(), 1u) << c.name;
    EXPECT_EQ(host.WindowCopies[0], (Rect{240, 272, 275, 303})) << c.name;
  }
}

TEST_F(ComposeTest, MouthTogglesOnlyAfterMoreThan200msOfGameTicks) {
  // Game ticks of 45 ms: four are 180 ms, five 225 ms, whatever the clock says.
  struct Case {
    const char* name;
    std::int64_t last, now;
    bool started;
    bool toggles;
  };
  // The limit falls between four ticks and five. The last two cases cross the 32-bit boundary:
  // 0x100000003 - 0xFFFFFFFE is 5 and toggles, while 0x100000002 gives 4 and does not.
  const Case cases[] = {
      {"four ticks, 180 ms", 1000, 1004, true, false},
      {"five ticks, 225 ms", 1000, 1005, true, true},
      {"much later", 1000, 90000, true, true},
      {"no tick at all", 5000, 5000, true, false},
      {"not started", 1000, 1005, false, false},
      {"past 32 bits of ticks, five more", 0xFFFFFFFEll, 0x100000003ll, true, true},
      {"past 32 bits of ticks, four more", 0xFFFFFFFEll, 0x100000002ll, true, false},
  };
  for (const Case& c : cases) {
    for (int frame : {0, 1}) {
      game.PlayerStarted = c.started;
      game.PlayerDir = dirRight;
      game.MouthFrame = frame;
      game.LastMouthTick = c.last;
      session.ticksApplied = c.now;
      DrawPlayer(session, 244, 272, 240, 272);
      EXPECT_EQ(game.MouthFrame, c.toggles ? 1 - frame : frame) << c.name;
      // The stored tick moves only when the mouth toggles. If every draw stored it, draws one tick
      // apart would never add up to 200 ms and the mouth would stand still.
      EXPECT_EQ(game.LastMouthTick, c.toggles ? c.now : c.last) << c.name;
    }
  }
}

TEST_F(ComposeTest, MouthTogglesAtMostOncePerDraw) {
  game.PlayerStarted = true;
  game.PlayerDir = dirNone;  // standing, after a key: the mouth keeps moving
  game.LastMouthTick = 0;
  // A gap of 1000 ticks is 45 seconds, yet it is worth one toggle, from the starting frame 1 to 0.
  // That draw stores tick 1000, so the second draw sees a gap of zero.
  session.ticksApplied = 1000;
  DrawPlayer(session, 240, 272, 240, 272);
  EXPECT_EQ(game.MouthFrame, 0);
  DrawPlayer(session, 240, 272, 240, 272);
  EXPECT_EQ(game.MouthFrame, 0);
  session.ticksApplied = 1005;
  DrawPlayer(session, 240, 272, 240, 272);
  EXPECT_EQ(game.MouthFrame, 1);
}

TEST_F(ComposeTest, SpriteColumnsOfTheDirections) {
  struct Case {
    int dir, column;
  };
  // Values that are none of the four directions, such as 3 and 15, fall back to column 0. The
  // hero's remembered column when standing is therefore DrawPlayer's work, not this function's.
  const Case cases[] = {{dirRight, 0}, {dirLeft, 32}, {dirDown, 64}, {dirUp, 96}, {dirNone, 0}, {3, 0}, {15, 0}};
  for (const Case& c : cases) EXPECT_EQ(SpriteColumn(c.dir), c.column) << c.dir;
}

TEST_F(ComposeTest, PillIsComposedIntoBothPlayfieldAndFrameAndNotShown) {
  struct Case {
    int column, row;
    bool power;
  };
  const Case cases[] = {{1, 1, true}, {8, 9, false}, {19, 13, true}, {10, 5, false}};
  for (const Case& c : cases) {
    host.WindowCopies.clear();
    const Bitmap frameBefore = pictures.FrameImage, playfieldBefore = pictures.PlayfieldImage;
    DrawPill(pictures, c.column, c.row, c.power);
    // A pill covers 24 by 24 pixels and shares its top left corner with a sprite standing on the
    // same cell. Column 19, row 13 gives 592 to 616 across and 400 to 424 down.
    const Rect p{32 * c.column - 16, 32 * c.row - 16, 32 * c.column + 8, 32 * c.row + 8};
    const Bitmap& mask = c.power ? pictures.PowerPillMask : pictures.PillMask;
    const Bitmap& sprite = c.power ? pictures.PowerPillSprite : pictures.PillSprite;
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        if (Inside(p, x, y)) {
          // Both pictures are checked against a value made from the playfield, so whatever the
          // frame held in this square is replaced, not blended with the pill.
          const Pixel want = (playfieldBefore.GetPixel(x, y) & mask.GetPixel(x - p.Left, y - p.Top)) |
                             sprite.GetPixel(x - p.Left, y - p.Top);
          ASSERT_EQ(pictures.FrameImage.GetPixel(x, y), want) << x << "," << y;
          ASSERT_EQ(pictures.PlayfieldImage.GetPixel(x, y), want) << x << "," << y;
        } else {
          ASSERT_EQ(pictures.FrameImage.GetPixel(x, y), frameBefore.GetPixel(x, y)) << x << "," << y;
          ASSERT_EQ(pictures.PlayfieldImage.GetPixel(x, y), playfieldBefore.GetPixel(x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_TRUE(host.WindowCopies.empty());
  }
}

TEST_F(ComposeTest, ErasePillRestoresThePlayfieldFromTheLevelPicture) {
  const Bitmap frameBefore = pictures.FrameImage, playfieldBefore = pictures.PlayfieldImage;
  ErasePill(pictures, 19, 13);
  const Rect p{592, 400, 616, 424};
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      ASSERT_EQ(pictures.PlayfieldImage.GetPixel(x, y), Inside(p, x, y) ? pictures.LevelImage.GetPixel(x, y) : playfieldBefore.GetPixel(x, y))
          << x << "," << y;
  // The frame still shows the pill afterwards. It goes when a sprite draw restores its old square
  // from the playfield, which is why the playfield has to be cleaned.
  EXPECT_FALSE(FirstDifference(pictures.FrameImage, frameBefore));
  EXPECT_TRUE(host.WindowCopies.empty());
}

TEST_F(ComposeTest, PaintShowsTitleFrameOrPlayfield) {
  struct Case {
    const char* name;
    GameState state;
    bool paused;
    const Bitmap* shown;
  };
  const Case cases[] = {
      {"idle", stIdle, false, &pictures.TitleImage},
      {"idle with the pause mark left over", stIdle, true, &pictures.TitleImage},
      {"paused", stSuspended, true, &pictures.FrameImage},
      {"held by a dialog", stSuspended, false, &pictures.PlayfieldImage},
      {"playing", stPlaying, false, &pictures.PlayfieldImage},
  };
  for (const Case& c : cases) {
    game.State = c.state;
    // Both pause flags are set together. They matter only in the suspended state, where they
    // choose the frame over the playfield; an idle game shows the title even with them set.
    game.PauseMarked = host.Paused = c.paused;
    // The addresses are compared, so a picture with equal content would not pass.
    EXPECT_EQ(&WindowPicture(session), c.shown) << c.name;
  }
}

}  // namespace
