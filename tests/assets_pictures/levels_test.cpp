// The levels in the run tree: each data file's layout and checker verdict, each picture a
// 640 x 447 JPEG whose corridors and walls are where the codes say.

#include <gtest/gtest.h>

#include <QDir>
#include <set>
#include <string>

#include "assets.h"
#include "level/cells.h"
#include "level/checker.h"
#include "level/level_file.h"
#include "platform/level_files.h"
#include "platform/picture.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace {

QString LevelFile(int n, const char* extension) { return RunPath(QStringLiteral("levels/grid%1.%2").arg(n).arg(extension)); }

LevelText TextOf(int n) { return SplitLevelText(ReadBytes(LevelFile(n, "dat")).toStdString()); }

LevelRows RowsOf(int n) {
  const LevelText text = TextOf(n);
  LevelRows rows;
  for (int r = 0; r < 13; ++r) rows[r] = text.Row(r);
  return rows;
}

TEST(Levels, AtLeastEightAreShippedAndTheGameCountsThemAll) {
  // This count comes from the source files, the one it is compared with from what the game finds
  // in the run tree.
  const int count = ShippedLevelCount();
  EXPECT_GE(count, 8);
  EXPECT_EQ(count, CountLevels(RunPath(QStringLiteral("levels/")).toStdString()));
}

TEST(Levels, EachDataFileHasTheLayoutTheReadersExpect) {
  for (int n = 1; n <= ShippedLevelCount(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const QByteArray bytes = ReadBytes(LevelFile(n, "dat"));
    EXPECT_EQ(ReadBytes(SourcePath(QStringLiteral("grid%1.dat").arg(n))), bytes) << "copied unchanged";
    const LevelText text = TextOf(n);
    // Has to stop on a wrong count, as the rows read below need 13 lines after the music line.
    ASSERT_EQ(14u, text.lines.size());
    for (const LevelText::Line& line : text.lines) {
      EXPECT_EQ(LevelText::LineEnd::CrLf, line.end) << "every line ends with CR LF";
      EXPECT_EQ(std::string::npos, line.text.find('\r')) << "no stray CR";
    }
    // Level 8 names tune8.mod, level 9 and those after it the fallback.
    const std::string music = n <= 8 ? "tune" + std::to_string(n) + ".mod" : std::string(kFallbackMusic);
    EXPECT_EQ(music, text.Music());
    EXPECT_TRUE(IsBareFileName(text.Music()));
    for (int r = 0; r < 13; ++r) {
      const std::string row = text.Row(r);
      ASSERT_EQ(19u, row.size()) << "row " << r + 1;
      // The && keeps an empty value from being read, and the comparison with HexDigit demands the
      // one spelling it writes for that value.
      for (char code : row) EXPECT_TRUE(CellValue(code) && code == HexDigit(*CellValue(code))) << "row " << r + 1;
    }
  }
}

TEST(Levels, EachIsPlayableWithPowerPillsInAllFourCorners) {
  for (int n = 1; n <= ShippedLevelCount(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelRows rows = RowsOf(n);
    const std::vector<LevelProblem> problems = CheckLevel(rows);
    EXPECT_TRUE(IsPlayable(problems)) << DescribeProblems(problems);
    for (auto [c, r] : {std::pair{1, 1}, {19, 1}, {1, 13}, {19, 13}}) EXPECT_NE('0', CellAt(rows, c, r)) << c << "," << r;
    // The game's own loader takes it whole.
    std::string musicFile;
    LevelRows wallRows;
    // No maze has -1 pills, so a loader that left this alone would fail the comparison below.
    int pills = -1;
    ASSERT_TRUE(LoadLevelData(LevelFile(n, "dat").toStdString(), RunPath(QStringLiteral("audio/")).toStdString(),
                              musicFile, wallRows, pills));
    EXPECT_EQ(rows, wallRows);
    EXPECT_EQ(CountPills(rows), pills);
    EXPECT_GT(pills, 100);
  }
}

TEST(Levels, NoTwoMazesAreAlike) {
  // insert reports false for rows already in the set. Only the rows are compared, so a different
  // music line does not make a maze new.
  std::set<LevelRows> seen;
  for (int n = 1; n <= ShippedLevelCount(); ++n) EXPECT_TRUE(seen.insert(RowsOf(n)).second) << "level " << n;
}

TEST(LevelPictures, EachIsA640x447Jpeg) {
  for (int n = 1; n <= ShippedLevelCount(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const QByteArray bytes = ReadBytes(LevelFile(n, "jpg"));
    ASSERT_GT(bytes.size(), 4);
    EXPECT_EQ(QByteArray("\xFF\xD8\xFF", 3), bytes.left(3));
    const QImage image = LoadPicture(LevelFile(n, "jpg"), "JPG");
    EXPECT_EQ(QSize(640, 447), image.size());
    // And within the budget of the loader the game and the editor read it with.
    Bitmap loaded;
    std::string error;
    EXPECT_TRUE(LoadJpegPicture(LevelFile(n, "jpg").toStdString(), loaded, error)) << error;
    EXPECT_EQ(loaded.Width(), 640);
  }
}

// The corridor colour of a picture: the middle of the hero's start cell.
QRgb FloorOf(const QImage& image) { return image.pixel(CellLeft(kPlayerStartColumn) + 16, CellTop(kPlayerStartRow) + 16); }

TEST(LevelPictures, CorridorsAndWallsAreWhereTheCodesSay) {
  for (int n = 1; n <= ShippedLevelCount(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const LevelRows rows = RowsOf(n);
    const QImage image = LoadPicture(LevelFile(n, "jpg"), "JPG");
    ASSERT_EQ(QSize(640, 447), image.size());
    const QRgb floor = FloorOf(image);
    // JPEG shifts colours a little, so the limits leave gaps between them: less than 24 from the
    // floor colour is corridor, more than 40 is wall, and a floor darker than 60 cannot be taken
    // for a wall line of 110 or more.
    EXPECT_LT(Brightness(floor), 60) << "corridors are dark";
    for (int r = 1; r <= 13; ++r)
      for (int c = 1; c <= 19; ++c) {
        const QRgb middle = image.pixel(CellLeft(c) + 16, CellTop(r) + 16);
        const int value = CellValue(CellAt(rows, c, r)).value_or(0);
        if (value == 0) {
          EXPECT_GT(ColourDistance(middle, floor), 40) << "wall cell " << c << "," << r;
          continue;
        }
        EXPECT_LT(ColourDistance(middle, floor), 24) << "maze cell " << c << "," << r;
        // Across the middle of each side: corridor on an open side, a wall line on a closed one.
        for (int dir : kDirections) {
          // Walks eight pixels outward from the cell's edge, level with its middle: to the right x
          // runs from CellLeft(c) + 32 to + 39, to the left from - 1 to - 8. An open side needs
          // all eight in the corridor colour, a closed one a single bright pixel. For outer cells
          // the walk enters the margin round the grid, which takes 19 x 32 = 608 of the 640 pixels
          // across.
          int corridor = 0, bright = 0;
          for (int i = 0; i < 8; ++i) {
            const int x = dir == dirRight ? CellLeft(c) + 32 + i : dir == dirLeft ? CellLeft(c) - 1 - i : CellLeft(c) + 16;
            const int y = dir == dirDown ? CellTop(r) + 32 + i : dir == dirUp ? CellTop(r) - 1 - i : CellTop(r) + 16;
            const QRgb px = image.pixel(x, y);
            corridor += ColourDistance(px, floor) < 24;
            bright += Brightness(px) >= 110;
          }
          if (IsOpen(value, dir)) {
            EXPECT_EQ(8, corridor) << "open side " << dir << " of " << c << "," << r;
          } else {
            EXPECT_GT(bright, 0) << "closed side " << dir << " of " << c << "," << r;
          }
        }
      }
  }
}

TEST(LevelPictures, EachLevelHasItsOwnColours) {
  std::vector<QRgb> lines;
  for (int n = 1; n <= std::min(ShippedLevelCount(), 10); ++n) {
    // The mean colour of the bright pixels: the wall lines.
    const QImage image = LoadPicture(LevelFile(n, "jpg"), "JPG");
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb px = image.pixel(x, y);
        if (Brightness(px) < 150) continue;
        r += qRed(px), g += qGreen(px), b += qBlue(px), ++count;
      }
    // Stopping here also keeps the division below from a count of zero.
    ASSERT_GT(count, 1000) << "level " << n << " has wall lines";
    const QRgb mean = qRgb(int(r / count), int(g / count), int(b / count));
    // Each mean is compared with those of the earlier levels, so ten levels make 45 pairs.
    for (QRgb other : lines) EXPECT_GT(ColourDistance(mean, other), 30) << "level " << n;
    lines.push_back(mean);
  }
}

}  // namespace
