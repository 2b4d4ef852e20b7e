// The game's and the editor's pictures in the run tree: sizes, the English pictures byte for
// byte, every language's pictures with words, the colour key of the sprites, the status-bar
// boxes under the labels, the tiles' arrows, the tool icons.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <vector>

#include "assets.h"
#include "level/cells.h"
#include "platform/qt_image.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace {

// Reads the finished pictures from the run tree and checks them in two ways: raw file bytes for
// format, depth and digest, and decoded pixels for what is drawn. Tables give the paths, sizes and
// positions, and small helpers tell drawn pixels from the olive colour key or count black in a
// rectangle. Sprite sheets are checked in cells of 32 pixels, the status bar in label boxes moved
// to the bar's own coordinates, the editor tiles in one rectangle per direction. LoadPicture
// yields opaque pixels, so kOlive and kBlack start with FF; only the tool icons are read with
// their transparency.
struct PictureSize {
  const char* path;
  int width;
  int height;
};

const PictureSize kSizes[] = {
    {"images/title.bmp", 640, 447}, {"images/statbar.bmp", 640, 43}, {"images/mun.bmp", 128, 64},
    {"images/ghost.bmp", 128, 32},  {"images/bghost.bmp", 128, 32},  {"images/dot.bmp", 24, 24},
    {"images/pdot.bmp", 24, 24},    {"start.bmp", 32, 32},           {"0.bmp", 32, 32},
    {"1.bmp", 32, 32}, {"2.bmp", 32, 32}, {"3.bmp", 32, 32}, {"4.bmp", 32, 32}, {"5.bmp", 32, 32},
    {"6.bmp", 32, 32}, {"7.bmp", 32, 32}, {"8.bmp", 32, 32}, {"9.bmp", 32, 32}, {"A.bmp", 32, 32},
    {"B.bmp", 32, 32}, {"C.bmp", 32, 32}, {"D.bmp", 32, 32}, {"E.bmp", 32, 32}, {"F.bmp", 32, 32},
};

// These stand apart from kSizes because their sizes are held between limits instead of fixed.
const char* const kMessagePictures[] = {"images/dl_lostlife.bmp", "images/dl_died.bmp", "images/dl_lcomp.bmp",
                                        "images/dl_gcomp.bmp"};

TEST(GeneratedPictures, EachIsA24BitBmpOfItsSize) {
  for (const PictureSize& c : kSizes) {
    SCOPED_TRACE(c.path);
    const QByteArray bytes = ReadBytes(RunPath(QString::fromLatin1(c.path)));
    // 54 bytes are the BMP file header (14) and info header (40), so byte 28, the low byte of the
    // bit depth, can be read after this check. The depth has to come from the file itself, since
    // LoadPicture turns each picture into 32 bits.
    ASSERT_GT(bytes.size(), 54);
    EXPECT_TRUE(bytes.startsWith("BM"));
    EXPECT_EQ(24, static_cast<unsigned char>(bytes[28]));
    const QImage image = LoadPicture(RunPath(QString::fromLatin1(c.path)));
    EXPECT_EQ(c.width, image.width());
    EXPECT_EQ(c.height, image.height());
  }
}

TEST(GeneratedPictures, MessagePicturesFitTheDialogPictureArea) {
  for (const char* path : kMessagePictures) {
    SCOPED_TRACE(path);
    const QImage image = LoadPicture(RunPath(QString::fromLatin1(path)));
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), 257);
    EXPECT_LE(image.height(), 249);
    EXPECT_GE(image.width(), 200);  // fills the area, not a stamp in its corner
    EXPECT_GE(image.height(), 200);
  }
}

// The English pictures as they have always been drawn (with Debian 12's fonts-comfortaa 3.001,
// fonts-liberation 1.07.4 and fonts-dejavu-core 2.37): the words of the other languages are
// drawn beside them and change nothing in them.
TEST(GeneratedPictures, TheEnglishPicturesAreTheSameBytesAsEver) {
  const struct {
    const char* name;
    const char* sha256;
  } pictures[] = {
      {"title.bmp", "9fa6bbb9cfc8882cfe59296e5e24df2c61589bc1ac09c447cca1b7b1fb4ae751"},
      {"statbar.bmp", "ac2a0d9c181f571d45c9fe6083dea4412452ef5a3fede1bb7e403c392fd14c67"},
      {"dl_lostlife.bmp", "dec1bc5b8beb0aa0a0aee1668f74ae8b28b6acca6adaab942a285f7c9aa3052c"},
      {"dl_died.bmp", "27608928e245c417e34a5a2ae765c5b63e9773d5aceddf7dca8c1b63ebbb92e6"},
      {"dl_lcomp.bmp", "911c166abf768375f2476737b96ef1e2e5fed64aa659c07575a9927c956e3b77"},
      {"dl_gcomp.bmp", "0a1ef795df9a3afbe01e4b9d50bcd8e95cc3171c7de6ec96986acbe43542b34f"},
      {"mun.bmp", "a5e588a9e459f6fc19f86fceda44ede7015292d11ca4416585754f78d8997bf2"},
      {"ghost.bmp", "6e262eda4998cfa2aaf6179c9c6e643e7c8727d45e8f6a841c854388e017b8fa"},
      {"bghost.bmp", "19c9c4776265029088a834a38c141c49d2768e3a22cdf069dc55e384ffef20de"},
      {"dot.bmp", "c4fc5687aa09b8c1fa32fe08feb11a69c3c1c92e051d3ed673317cfb68811693"},
      {"pdot.bmp", "d849d30ce4ce27b6c890c675ba7d460e1bdcbe59a1e0f280871da540b4aa8184"},
  };
  for (const auto& c : pictures) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = ReadBytes(RunPath(QStringLiteral("images/") + QLatin1String(c.name)));
    ASSERT_FALSE(bytes.isEmpty());
    // toHex writes lower case, so the digests in the table must be lower case too. A change in
    // drawing or fonts that alters a single byte needs a new digest.
    EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(), c.sha256);
  }
}

// Every shipped language has each picture with words in images/CODE/: a 24-bit BMP of the
// English picture's size, drawn in its own words (so not the English picture).
TEST(GeneratedPictures, EveryLanguageHasItsPicturesWithWordsAtTheEnglishSizes) {
  ASSERT_EQ(ShippedLanguages().size(), 12);
  for (const QString& code : ShippedLanguages())
    for (const QString& name : PicturesWithWords()) {
      SCOPED_TRACE((code + QLatin1Char('/') + name).toStdString());
      const QString path = RunPath(QStringLiteral("images/%1/%2").arg(code, name));
      const QByteArray bytes = ReadBytes(path);
      ASSERT_GT(bytes.size(), 54);
      EXPECT_TRUE(bytes.startsWith("BM"));
      EXPECT_EQ(24, static_cast<unsigned char>(bytes[28]));
      const QImage translated = LoadPicture(path);
      const QImage english = LoadPicture(RunPath(QStringLiteral("images/") + name));
      ASSERT_FALSE(translated.isNull());
      EXPECT_EQ(translated.size(), english.size());
      // Both are in RGB32 form, so this compares pixels and not files: a picture left in English
      // would be found equal.
      EXPECT_NE(translated, english);
    }
}

struct Sheet {
  const char* path;
  int columns;
  int rows;
};
const Sheet kSheets[] = {{"images/mun.bmp", 4, 2}, {"images/ghost.bmp", 4, 1}, {"images/bghost.bmp", 4, 1}};

TEST(SpriteSheets, LastColumnAndRowOfEveryCellAreTransparent) {
  for (const Sheet& s : kSheets) {
    SCOPED_TRACE(s.path);
    const QImage image = LoadPicture(RunPath(QString::fromLatin1(s.path)));
    ASSERT_EQ(QSize(32 * s.columns, 32 * s.rows), image.size());
    // x % 32 == 31 picks columns 31, 63, 95 and 127. ASSERT_EQ stops at the first wrong pixel,
    // where EXPECT_EQ would report each one.
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (x % 32 == 31 || y % 32 == 31) {
          ASSERT_EQ(kOlive, image.pixel(x, y)) << "at " << x << "," << y;
        }
  }
}

// Olive pixels of a w x h area at (left, top) that no path of olive pixels joins to the edge
// of the area: holes that would show the playfield through a sprite.
std::vector<QPoint> EnclosedKeyPixels(const QImage& image, int left, int top, int w, int h) {
  // A flood fill from the edge inwards. reached is indexed within the area, as y * w + x, while
  // the result holds picture coordinates: with left at 64, a hole at x = 5 of the area is returned
  // as 69.
  std::vector<char> reached(size_t(w) * h, 0);
  std::vector<QPoint> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y) * w + x]) return;
    if (image.pixel(left + x, top + y) != kOlive) return;
    reached[size_t(y) * w + x] = 1;
    todo.push_back({x, y});
  };
  for (int i = 0; i < w; ++i) visit(i, 0), visit(i, h - 1);
  for (int i = 0; i < h; ++i) visit(0, i), visit(w - 1, i);
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    // Four neighbours and no diagonals: olive pixels that touch the outside only at a corner are
    // reported as a hole.
    visit(p.x() + 1, p.y()), visit(p.x() - 1, p.y()), visit(p.x(), p.y() + 1), visit(p.x(), p.y() - 1);
  }
  std::vector<QPoint> holes;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!reached[size_t(y) * w + x] && image.pixel(left + x, top + y) == kOlive) holes.push_back({left + x, top + y});
  return holes;
}

// w and h are sizes, so the far edge is left out, unlike in BlackIn, which takes corner points.
int OpaqueCount(const QImage& image, int left, int top, int w, int h) {
  int n = 0;
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) n += image.pixel(x, y) != kOlive;
  return n;
}

TEST(SpriteSheets, EveryCellHoldsOneSolidSpriteWithoutKeyHoles) {
  for (const Sheet& s : kSheets) {
    const QImage image = LoadPicture(RunPath(QString::fromLatin1(s.path)));
    for (int row = 0; row < s.rows; ++row)
      for (int col = 0; col < s.columns; ++col) {
        SCOPED_TRACE(std::string(s.path) + " cell " + std::to_string(col) + "," + std::to_string(row));
        const std::vector<QPoint> holes = EnclosedKeyPixels(image, 32 * col, 32 * row, 32, 32);
        // holes[0] is read only when the check fails, as gtest evaluates the message only then;
        // with no holes there is no first element to read.
        EXPECT_TRUE(holes.empty()) << holes.size() << " enclosed, first at " << holes[0].x() << "," << holes[0].y();
        EXPECT_GT(OpaqueCount(image, 32 * col, 32 * row, 32, 32), 450);
      }
  }
}

TEST(SpriteSheets, PillsAreSolidAndThePowerPillIsTheBigger) {
  const QImage pill = LoadPicture(RunPath(QStringLiteral("images/dot.bmp")));
  const QImage power = LoadPicture(RunPath(QStringLiteral("images/pdot.bmp")));
  for (const QImage* image : {&pill, &power}) {
    EXPECT_TRUE(EnclosedKeyPixels(*image, 0, 0, 24, 24).empty());
    EXPECT_EQ(kOlive, image->pixel(0, 0));  // the pill square's corner shows the maze
  }
  const int small = OpaqueCount(pill, 0, 0, 24, 24);
  const int big = OpaqueCount(power, 0, 0, 24, 24);
  EXPECT_GT(small, 20);
  // This compares areas, not widths: a pill of 60 drawn pixels needs a power pill of at least 121.
  EXPECT_GT(big, 2 * small);
}

// The game masks every ghost with the outline of the sheet's first column.
TEST(GhostSheets, AllFourPicturesShareTheOutlineOfTheFirstAndLookTheirOwnWay) {
  for (const char* path : {"images/ghost.bmp", "images/bghost.bmp"}) {
    SCOPED_TRACE(path);
    const QImage image = LoadPicture(RunPath(QString::fromLatin1(path)));
    // Column 0 serves as the mask, so the other columns may differ from it in colour but not in
    // where olive lies. differs then demands at least one changed pixel inside that shared
    // outline.
    for (int col = 1; col < 4; ++col) {
      bool differs = false;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const QRgb first = image.pixel(x, y);
          const QRgb other = image.pixel(32 * col + x, y);
          ASSERT_EQ(first == kOlive, other == kOlive) << "column " << col << " at " << x << "," << y;
          differs = differs || first != other;
        }
      EXPECT_TRUE(differs) << "column " << col << " is a copy of column 0";
    }
  }
}

TEST(HeroSheet, EveryDirectionAndMouthFrameIsItsOwnPicture) {
  const QImage image = LoadPicture(RunPath(QStringLiteral("images/mun.bmp")));
  // Cells count across, then down: cell 6 is column 6 % 4 = 2 of row 6 / 4 = 1. b starts after a,
  // so each of the 28 pairs is compared once.
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) {
      const QImage ca = image.copy(32 * (a % 4), 32 * (a / 4), 32, 32);
      const QImage cb = image.copy(32 * (b % 4), 32 * (b / 4), 32, 32);
      EXPECT_NE(ca, cb) << "cells " << a << " and " << b;
    }
  // The open mouth (row 0) shows more of the maze than the nearly shut one (row 1).
  for (int col = 0; col < 4; ++col)
    EXPECT_LT(OpaqueCount(image, 32 * col, 0, 31, 31), OpaqueCount(image, 32 * col, 32, 31, 31)) << col;
}

struct LabelBox {
  const char* label;
  int left;
  int width;
};
// The status labels in window coordinates have top 460 and height 22; the bar's top is 448.
const LabelBox kLabels[] = {{"PillsLabel", 48, 97}, {"LevelLabel", 232, 22}, {"LivesLabel", 338, 20}, {"ScoreLabel", 440, 193}};
// Turns the labels' window position into rows of the bar picture: 460 - 448 = 12, so a box covers
// rows 12 to 33 of the 43.
constexpr int kBarTop = 460 - 448;
constexpr int kLabelHeight = 22;

TEST(StatusBar, AFramedDarkBoxLiesUnderEachLabel) {
  const QImage bar = LoadPicture(RunPath(QStringLiteral("images/statbar.bmp")));
  ASSERT_EQ(QSize(640, 43), bar.size());
  for (const LabelBox& box : kLabels) {
    SCOPED_TRACE(box.label);
    for (int y = kBarTop; y < kBarTop + kLabelHeight; ++y)
      for (int x = box.left; x < box.left + box.width; ++x)
        ASSERT_LT(Brightness(bar.pixel(x, y)), 40) << "inside the box at " << x << "," << y;
    // The frame: a bright pixel just outside the middle of every side.
    const int midX = box.left + box.width / 2;
    const int midY = kBarTop + kLabelHeight / 2;
    // Looks at the five pixels beyond the given point, moving away from the box; the point itself
    // is not tested. For the left side of PillsLabel the point is x = 47 in row 23, and the pixels
    // are 46 down to 42.
    auto brightAlong = [&](int x0, int y0, int dx, int dy) {
      for (int i = 1; i <= 5; ++i)
        if (Brightness(bar.pixel(x0 + i * dx, y0 + i * dy)) >= 120) return true;
      return false;
    };
    EXPECT_TRUE(brightAlong(box.left - 1, midY, -1, 0)) << "left side";
    EXPECT_TRUE(brightAlong(box.left + box.width, midY, 1, 0)) << "right side";
    EXPECT_TRUE(brightAlong(midX, kBarTop - 1, 0, -1)) << "top side";
    EXPECT_TRUE(brightAlong(midX, kBarTop + kLabelHeight, 0, 1)) << "bottom side";
  }
}

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kTeal = ToQRgb(kMarkerKey);

// Both corners are included, so the rectangle 13 to 18 by 0 to 11 holds 6 x 12 = 72 pixels.
int BlackIn(const QImage& image, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += image.pixel(x, y) == kBlack;
  return n;
}

TEST(EditorTiles, EachTileShowsExactlyTheOpenDirectionsOfItsCode) {
  struct Arm {
    int dir;
    int x0, y0, x1, y1;
  };
  // dir is the direction's bit in the tile's code. The rectangles stop at 11 and begin again at
  // 20, so black in the middle of a tile counts for no direction.
  const Arm arms[] = {{1, 13, 0, 18, 11}, {2, 20, 13, 31, 18}, {4, 13, 20, 18, 31}, {8, 0, 13, 11, 18}};
  QRgb ground = 0;
  for (int code = 1; code <= 15; ++code) {
    const QString name = QStringLiteral("%1.bmp").arg(QChar(HexDigit(code)));
    SCOPED_TRACE(name.toStdString());
    const QImage tile = LoadPicture(RunPath(name));
    ASSERT_EQ(QSize(32, 32), tile.size());
    const QRgb bottomLeft = tile.pixel(0, 31);
    EXPECT_NE(kBlack, bottomLeft);
    EXPECT_NE(kTeal, bottomLeft);
    // Tile 1 sets the ground the others are compared with, so the loop has to start there. The
    // corner pixel lies outside all four rectangles, where an arm does not cover it.
    if (code == 1) ground = bottomLeft;
    EXPECT_EQ(ground, bottomLeft) << "every tile has the same ground";
    for (const Arm& arm : arms) {
      // Holds both ways: tile 5 (1 + 4) needs more than 10 black pixels up and down, and at most
      // 10 right and left.
      EXPECT_EQ((code & arm.dir) != 0, BlackIn(tile, arm.x0, arm.y0, arm.x1, arm.y1) > 10) << "direction " << arm.dir;
    }
  }
}

TEST(EditorTiles, StartMarkerIsBlackArrowsOnTealAndTheEraserHasItsGround) {
  const QImage start = LoadPicture(RunPath(QStringLiteral("start.bmp")));
  for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
    EXPECT_EQ(kTeal, start.pixel(corner));
  EXPECT_GT(BlackIn(start, 0, 0, 31, 31), 100);
  const QImage eraser = LoadPicture(RunPath(QStringLiteral("0.bmp")));
  // The corner supplies the ground colour, and whatever differs from it counts as drawn, so the
  // test needs no knowledge of the eraser's other colours.
  const QRgb ground = eraser.pixel(0, 31);
  EXPECT_NE(kBlack, ground);
  int drawn = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) drawn += eraser.pixel(x, y) != ground;
  EXPECT_GT(drawn, 100);
}

// The editor's tool icons: 16 x 16 with an alpha channel, a picture on a see-through ground that
// the menu bar shows through, each its own.
TEST(EditorToolIcons, EachIsASixteenPixelPictureOnASeeThroughGroundAndItsOwn) {
  std::vector<QImage> seen;
  for (const char* name : {"path", "wall", "erase", "room", "select", "paint", "symmetric"}) {
    SCOPED_TRACE(name);
    const QString path = RunPath(QStringLiteral("toolicons/%1.png").arg(QLatin1String(name)));
    ASSERT_TRUE(ReadBytes(path).startsWith("\x89PNG"));
    // LoadPicture is not used here, as its RGB32 form would drop the alpha channel this test is
    // about.
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(16, 16), icon.size());
    // Partly transparent pixels count for neither, so the two may add up to less than 256.
    int opaque = 0, clear = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        opaque += qAlpha(icon.pixel(x, y)) == 255;
        clear += qAlpha(icon.pixel(x, y)) == 0;
      }
    EXPECT_GT(opaque, 30);
    EXPECT_GT(clear, 20);
    // Compared before this icon joins the list, where it would be found equal to itself.
    for (const QImage& other : seen) EXPECT_NE(other, icon);
    seen.push_back(icon);
  }
}

}  // namespace
