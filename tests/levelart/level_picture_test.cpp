// The level picture drawn from a level's codes: its size, corridors where the codes say, the
// themes, and rows as the editor may hold them (lower case, short rows, stray characters).

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QString>
#include <cstdlib>
#include <string>

#include "level/cells.h"
#include "levelart/level_picture.h"

using namespace munchy::level;
using namespace munchy::levelart;

namespace {

// A frame round the grid, crossed by row 9 (the player's start), all of it joined.
LevelRows FrameLevel() {
  // Rows count from 1 and the array from 0, so rows[8] is row 9. Each row has 19 characters, and
  // '0' is wall.
  LevelRows rows;
  rows[0] = "6" + std::string(17, 'A') + "C";
  for (int r = 2; r <= 12; ++r) rows[r - 1] = "5" + std::string(17, '0') + "5";
  // Has to come after the loop, which has just put a row with wall between its two sides here.
  rows[8] = "7" + std::string(17, 'A') + "D";
  rows[12] = "3" + std::string(17, 'A') + "9";
  return rows;
}

// The sum of the three channels, 0 to 765, which is enough to tell light walls from the darker
// floor.
int Brightness(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p); }

// Columns and rows count from 1, as in the level's codes.
QRgb CentreOf(const QImage& image, int column, int row) {
  return image.pixel(CellLeft(column) + 16, CellTop(row) + 16);
}

// Size and format come first: they make both buffers equally long, so reading b over a's byte
// count stays in range.
bool SamePixels(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.format() == b.format() &&
         std::equal(a.constBits(), a.constBits() + a.sizeInBytes(), b.constBits());
}

TEST(LevelArt, CorridorsWhereTheCodesSayWallsElsewhere) {
  const QImage image = RenderLevelPicture(FrameLevel(), 0);
  ASSERT_EQ(image.size(), QSize(kPictureWidth, kPictureHeight));
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  // A cell on the crossing row gives the floor's colour. Corridor cells must match it exactly;
  // walls need only be brighter by more than 60.
  const QRgb floor = CentreOf(image, 8, 9);
  struct Case {
    int column, row;
    bool corridor;
  };
  const Case cases[] = {{1, 1, true}, {19, 13, true}, {10, 9, true}, {1, 5, true},
                        {5, 5, false}, {10, 3, false}, {18, 12, false}};
  for (const Case& c : cases) {
    const QRgb p = CentreOf(image, c.column, c.row);
    if (c.corridor)
      EXPECT_EQ(p, floor) << c.column << "," << c.row;
    else
      EXPECT_GT(Brightness(p), Brightness(floor) + 60) << c.column << "," << c.row;
  }
}

TEST(LevelArt, ThemesHaveDistinctNamesAndColoursAndWrapRound) {
  ASSERT_EQ(LevelThemeCount(), 10);
  EXPECT_EQ(LevelThemeName(0), QStringLiteral("Blue"));
  EXPECT_EQ(LevelThemeName(1), QStringLiteral("Emerald"));
  QSet<QString> names;
  QSet<QRgb> walls;
  for (int t = 0; t < LevelThemeCount(); ++t) {
    EXPECT_FALSE(LevelThemeName(t).isEmpty()) << t;
    names.insert(LevelThemeName(t));
    // Cell (5, 5) is wall, so ten different pixels there mean ten different wall colours.
    walls.insert(CentreOf(RenderLevelPicture(FrameLevel(), t), 5, 5));
  }
  EXPECT_EQ(names.size(), LevelThemeCount());
  EXPECT_EQ(walls.size(), LevelThemeCount());
  // Numbers wrap both ways: 10 gives theme 0 and 12 gives theme 2, but -1 must give 9, which a
  // plain C++ remainder would not.
  EXPECT_EQ(LevelThemeName(LevelThemeCount()), LevelThemeName(0));
  EXPECT_EQ(LevelThemeName(-1), LevelThemeName(LevelThemeCount() - 1));
  EXPECT_TRUE(SamePixels(RenderLevelPicture(FrameLevel(), LevelThemeCount() + 2), RenderLevelPicture(FrameLevel(), 2)));
}

// The editor holds rows as the designer left them; the picture never reads past a row's end.
TEST(LevelArt, RowsAsTheEditorMayHoldThem) {
  const QImage reference = RenderLevelPicture(FrameLevel(), 3);
  LevelRows walled = FrameLevel();
  walled[4] = "0" + std::string(17, '0') + "5";  // (1, 5) walled in
  // What a stray character at (1, 5) must look like: 'G' and a space have to draw exactly as '0'
  // does.
  const QImage walledIn = RenderLevelPicture(walled, 3);

  struct Case {
    const char* name;
    int row;
    std::string text;
    // A reference, so the cases share the two images drawn above and must not outlive them.
    const QImage& expected;
  };
  LevelRows lower = FrameLevel();
  for (std::string& row : lower)
    for (char& ch : row) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Each text takes the place of row 5; the four F's past column 19 must change nothing.
  const Case cases[] = {
      {"stray character is wall", 5, "G" + std::string(17, '0') + "5", walledIn},
      {"space is wall", 5, " " + std::string(17, '0') + "5", walledIn},
      {"row past 19 characters", 5, "5" + std::string(17, '0') + "5FFFF", reference},
  };
  for (const Case& c : cases) {
    LevelRows rows = FrameLevel();
    rows[static_cast<std::size_t>(c.row - 1)] = c.text;
    EXPECT_TRUE(SamePixels(RenderLevelPicture(rows, 3), c.expected)) << c.name;
  }
  EXPECT_TRUE(SamePixels(RenderLevelPicture(lower, 3), reference)) << "lower case";

  // Short and empty rows: the missing cells are wall.
  LevelRows shortRows = FrameLevel();
  // With row 5 empty, (1, 5) turns to wall while (1, 4) above it stays corridor. "3AAA" reaches
  // column 4, so column 10 of row 13 is wall.
  shortRows[4] = "";
  shortRows[12] = "3AAA";
  const QImage cut = RenderLevelPicture(shortRows, 3);
  EXPECT_GT(Brightness(CentreOf(cut, 1, 5)), Brightness(CentreOf(cut, 1, 4)) + 60);
  EXPECT_EQ(CentreOf(cut, 4, 13), CentreOf(cut, 1, 13));
  EXPECT_GT(Brightness(CentreOf(cut, 10, 13)), Brightness(CentreOf(cut, 1, 13)) + 60);
}

}  // namespace
