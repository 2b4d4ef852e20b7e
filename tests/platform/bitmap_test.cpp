// Rectangle copies under the three modes, the colour-replacing copy, clipping, resizing and the
// union of rectangles.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bitmap.h"

using namespace munchy::platform;

namespace {

// Every pixel different, and values whose AND and OR differ from either operand.
Bitmap Pattern(int w, int h, Pixel seed) {
  // Multiplying by an odd constant modulo 2^32 maps different inputs to different results, so two
  // pixels can match only if y * 977 + x * 131 matches. Since 977 and 131 share no factor, that
  // needs columns 977 apart, far beyond the widths used here. The seed only flips bits, so it
  // keeps pixels distinct within one bitmap.
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, (seed * 2654435761u) ^ static_cast<Pixel>((y * 977 + x * 131) * 40503u));
  return b;
}

Pixel Apply(Pixel target, Pixel source, CopyMode mode) {
  switch (mode) {
    case SRCCOPY: return source;
    case SRCAND: return target & source;
    case SRCPAINT: return target | source;
  }
  // Reached only for a mode the switch doesn't name; the target then stays as it was.
  return target;
}

// The expected result, pixel by pixel: a target pixel changes exactly when it lies in the
// target rectangle and in the target bitmap, and its partner of the source rectangle lies in
// the source rectangle and in the source bitmap.
Bitmap Expected(const Bitmap& before, const Rect& dst, const Bitmap& src, const Rect& srcRect, CopyMode mode) {
  // Starting from the old pixels means each continue below leaves its pixel unchanged.
  Bitmap out = before;
  using Wide = long long;
  // The size is that of the narrower rectangle. It needs 64 bits: a target from -2147483647 to 5
  // is 2147483652 wide, more than an int holds. An inverted rectangle gives a negative size, such
  // as 2 - 6 = -4.
  const Wide w = std::min(Wide{dst.Right} - dst.Left, Wide{srcRect.Right} - srcRect.Left);
  const Wide h = std::min(Wide{dst.Bottom} - dst.Top, Wide{srcRect.Bottom} - srcRect.Top);
  // The walk covers the target bitmap, not the rectangle, so a rectangle two thousand million
  // pixels wide costs no more than a small one.
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      const Wide ox = Wide{x} - dst.Left, oy = Wide{y} - dst.Top;
      // Right and bottom edges are exclusive. With a zero or negative size no offset passes, so
      // empty and inverted rectangles change nothing.
      if (ox < 0 || oy < 0 || ox >= w || oy >= h) continue;
      // The same offset is applied to both rectangles. With the target at (-3, -2) and the source
      // at (1, 0), target pixel (0, 0) has offset (3, 2) and takes source pixel (4, 2).
      const Wide sx = srcRect.Left + ox, sy = srcRect.Top + oy;
      if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
      out.SetPixel(x, y, Apply(before.GetPixel(x, y), src.GetPixel(static_cast<int>(sx), static_cast<int>(sy)), mode));
    }
  }
  return out;
}

// The sizes are compared first, so the loops read both bitmaps within bounds. A failed ASSERT
// leaves only this helper, so it reports one pixel at most and the caller goes on to its next
// case.
void ExpectSamePixels(const Bitmap& actual, const Bitmap& expected, const std::string& what) {
  ASSERT_EQ(actual.Width(), expected.Width()) << what;
  ASSERT_EQ(actual.Height(), expected.Height()) << what;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      ASSERT_EQ(actual.GetPixel(x, y), expected.GetPixel(x, y)) << what << " at (" << x << ", " << y << ")";
}

struct CopyCase {
  const char* name;
  Rect dst;
  Rect src;
};

// Rectangles are left, top, right, bottom. The offsets suit the 8 by 7 source and 12 by 10 target
// that the CopyRect and BrushCopy clipping tests both build; other sizes would make some names
// untrue.
const CopyCase kCopyCases[] = {
    {"inside both", {2, 3, 7, 9}, {1, 1, 6, 7}},
    {"whole source onto origin", {0, 0, 8, 6}, {0, 0, 8, 6}},
    {"target hangs off the right and bottom", {9, 8, 15, 14}, {0, 0, 6, 6}},
    {"target hangs off the left and top", {-3, -2, 4, 5}, {1, 0, 8, 7}},
    {"source hangs off the left and top", {2, 2, 9, 9}, {-4, -3, 3, 4}},
    {"source hangs off the right and bottom", {0, 0, 6, 6}, {5, 3, 11, 9}},
    {"both hang off on opposite sides", {-2, 8, 5, 15}, {4, -3, 11, 4}},
    {"entirely outside the target", {20, 20, 25, 25}, {0, 0, 5, 5}},
    {"entirely outside the source", {0, 0, 5, 5}, {-10, 0, -5, 5}},
    {"empty rectangle", {3, 3, 3, 8}, {0, 0, 0, 5}},
    {"inverted rectangle", {6, 6, 2, 2}, {4, 4, 0, 0}},
    {"far coordinates do not overflow", {2147483600, 0, 2147483647, 5}, {0, 0, 47, 5}},
    {"far negative coordinates", {-2147483647, -5, 5, 5}, {0, 0, 2147483647, 10}},
};

class CopyRectTest : public ::testing::TestWithParam<CopyMode> {};

TEST_P(CopyRectTest, ChangesExactlyTheClippedPixels) {
  const CopyMode mode = GetParam();
  const Bitmap source = Pattern(8, 7, 11);
  for (const CopyCase& c : kCopyCases) {
    Bitmap target = Pattern(12, 10, 5);
    const Bitmap before = target;
    const Bitmap expected = Expected(before, c.dst, source, c.src, mode);
    target.CopyRect(c.dst, source, c.src, mode);
    ExpectSamePixels(target, expected, c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, CopyRectTest, ::testing::Values(SRCCOPY, SRCAND, SRCPAINT),
                         [](const auto& info) {
                           // The last branch takes whatever is left, so a fourth mode needs its
                           // own name here: a second "Paint" would be a duplicate, which
                           // GoogleTest rejects.
                           return std::string(info.param == SRCCOPY ? "Copy" : info.param == SRCAND ? "And" : "Paint");
                         });

// The top byte takes part like the others: 0xFF00FF0F AND 0x0F0FF0FF is 0x0F00F00F, and painting
// 0x000000F1 onto 0xF0000000 keeps the F0.
TEST(CopyRect, ModesActOnTheWholeWord) {
  struct Case {
    CopyMode mode;
    Pixel target, source, result;
  };
  const Case cases[] = {
      {SRCCOPY, 0xFF123456, 0x00ABCDEF, 0x00ABCDEF},
      {SRCAND, 0xFF00FF0F, 0x0F0FF0FF, 0x0F00F00F},
      {SRCAND, 0x00FFFFFF, 0x00000000, 0x00000000},
      {SRCPAINT, 0xF0000000, 0x000000F1, 0xF00000F1},
      {SRCPAINT, 0x00808000, 0x00000000, 0x00808000},
  };
  for (const Case& c : cases) {
    Bitmap target(1, 1, c.target);
    const Bitmap source(1, 1, c.source);
    target.CopyRect({0, 0, 1, 1}, source, {0, 0, 1, 1}, c.mode);
    EXPECT_EQ(target.GetPixel(0, 0), c.result) << std::hex << c.target << " " << c.source;
  }
}

TEST(CopyRect, SourceIsNotChanged) {
  const Bitmap source = Pattern(8, 7, 3);
  Bitmap copy = source;
  Bitmap target = Pattern(12, 10, 9);
  target.CopyRect({-2, -2, 10, 10}, copy, {-1, 0, 11, 12}, SRCPAINT);
  ExpectSamePixels(copy, source, "source");
}

// A plain copy from the top left corner would fail each case. Shifting right by 2, it writes
// column 2 from column 0 and then reads column 2 again for column 4, repeating the first columns.
TEST(CopyRect, WithinOneBitmapReadsTheSourceAsItWas) {
  struct Case {
    const char* name;
    Rect dst, src;
  };
  const Case cases[] = {
      {"shift right over itself", {2, 0, 10, 6}, {0, 0, 8, 6}},
      {"shift left over itself", {0, 1, 8, 7}, {3, 0, 11, 6}},
      {"shift down over itself", {1, 3, 9, 10}, {1, 0, 9, 7}},
  };
  for (const Case& c : cases) {
    for (CopyMode mode : {SRCCOPY, SRCAND, SRCPAINT}) {
      Bitmap b = Pattern(12, 10, 21);
      // Both the old target and the source for Expected, since b overwrites its own source.
      const Bitmap before = b;
      b.CopyRect(c.dst, b, c.src, mode);
      ExpectSamePixels(b, Expected(before, c.dst, before, c.src, mode), c.name);
    }
  }
}

// An empty target must not grow to fit the copy, and an empty source has no pixels to give.
TEST(CopyRect, EmptyBitmapsAreLeftAlone) {
  Bitmap empty;
  const Bitmap source = Pattern(4, 4, 1);
  empty.CopyRect({0, 0, 4, 4}, source, {0, 0, 4, 4}, SRCCOPY);
  EXPECT_TRUE(empty.Empty());
  Bitmap target = Pattern(4, 4, 2);
  const Bitmap before = target;
  target.CopyRect({0, 0, 4, 4}, Bitmap(), {0, 0, 4, 4}, SRCCOPY);
  ExpectSamePixels(target, before, "target");
}

// A pattern in which every third pixel is the given colour.
Bitmap Speckled(int w, int h, Pixel seed, Pixel colour) {
  Bitmap b = Pattern(w, h, seed);
  // The colour runs in diagonals: columns 0, 3, 6 in row 0, columns 1, 4, 7 in row 1. Rows and
  // columns three or more pixels long thus all hold some of it.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x + 2 * y) % 3 == 0) b.SetPixel(x, y, colour);
  return b;
}

// The source with every pixel of exactly oldColour made brush.
Bitmap Recoloured(Bitmap b, Pixel oldColour, Pixel brush) {
  // b is passed by value, so the caller's bitmap keeps its colours.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) == oldColour) b.SetPixel(x, y, brush);
  return b;
}

// The comparison is on the whole word of the source pixel; the target's old colour plays no part.
// Near misses differ by one in a single channel, or only in the high byte.
TEST(BrushCopy, ReplacesOnlyTheExactColour) {
  constexpr Pixel kBlack = RGB(0, 0, 0);
  constexpr Pixel kRed = RGB(255, 0, 0);
  struct Case {
    const char* name;
    Pixel target, source, oldColour, brush, result;
  };
  const Case cases[] = {
      {"exact colour becomes the brush", RGB(9, 9, 9), kBlack, kBlack, kRed, kRed},
      {"blue one off stays", RGB(9, 9, 9), RGB(0, 0, 1), kBlack, kRed, RGB(0, 0, 1)},
      {"green one off stays", RGB(9, 9, 9), RGB(0, 1, 0), kBlack, kRed, RGB(0, 1, 0)},
      {"red one below stays", RGB(9, 9, 9), RGB(254, 0, 0), kRed, kBlack, RGB(254, 0, 0)},
      {"high byte set is another word", RGB(9, 9, 9), 0xFF000000u, kBlack, kRed, 0xFF000000u},
      {"other colours are copied as they are", RGB(9, 9, 9), RGB(0, 128, 128), kBlack, kRed, RGB(0, 128, 128)},
      {"old colour in the target only is overwritten", kBlack, RGB(1, 2, 3), kBlack, kRed, RGB(1, 2, 3)},
      {"old equal to brush changes nothing", RGB(9, 9, 9), kBlack, kBlack, kBlack, kBlack},
  };
  for (const Case& c : cases) {
    Bitmap target(1, 1, c.target);
    const Bitmap source(1, 1, c.source);
    target.BrushCopy({0, 0, 1, 1}, source, {0, 0, 1, 1}, c.oldColour, c.brush);
    EXPECT_EQ(target.GetPixel(0, 0), c.result) << c.name;
  }
}

TEST(BrushCopy, ClipsAsCopyRectDoes) {
  constexpr Pixel kOld = RGB(0, 0, 0);
  constexpr Pixel kBrush = RGB(40, 200, 90);
  const Bitmap source = Speckled(8, 7, 11, kOld);
  const Bitmap recoloured = Recoloured(source, kOld, kBrush);
  for (const CopyCase& c : kCopyCases) {
    // The target holds the old colour too, so recolouring a pixel outside the clipped area, or one
    // already in the target, would show up.
    Bitmap target = Speckled(12, 10, 5, kOld);
    const Bitmap before = target;
    target.BrushCopy(c.dst, source, c.src, kOld, kBrush);
    ExpectSamePixels(target, Expected(before, c.dst, recoloured, c.src, SRCCOPY), c.name);
  }
}

TEST(BrushCopy, WithinOneBitmapReadsTheSourceAsItWas) {
  constexpr Pixel kOld = RGB(0, 0, 0);
  constexpr Pixel kBrush = RGB(255, 255, 0);
  Bitmap b = Speckled(12, 10, 21, kOld);
  const Bitmap before = b;
  const Rect dst{2, 1, 10, 8}, src{0, 0, 8, 7};
  b.BrushCopy(dst, b, src, kOld, kBrush);
  ExpectSamePixels(b, Expected(before, dst, Recoloured(before, kOld, kBrush), src, SRCCOPY), "shift over itself");
}

TEST(BrushCopy, RecolouringBackNeedsTheExactNewColour) {
  // A tile's arrow recoloured twice over a scratch copy, as the editor does: the second pass
  // finds the first pass's colour, and only that.
  constexpr Pixel kArrow = RGB(0, 0, 0);
  constexpr Pixel kFirst = RGB(255, 0, 0);
  constexpr Pixel kSecond = RGB(0, 0, 255);
  Bitmap tile = Speckled(32, 32, 7, kArrow);
  // One below kFirst in red, so a second pass with any tolerance would recolour it. It must be set
  // before original is taken, because (5, 5) is an arrow pixel of the speckle.
  tile.SetPixel(5, 5, RGB(254, 0, 0));
  const Bitmap original = tile;
  const Rect square{0, 0, 32, 32};
  Bitmap scratch = tile;
  tile.BrushCopy(square, scratch, square, kArrow, kFirst);
  // Without this refresh the second pass would read the black arrow from the old scratch, find no
  // kFirst, and copy the black back.
  scratch = tile;
  tile.BrushCopy(square, scratch, square, kFirst, kSecond);
  ExpectSamePixels(tile, Recoloured(original, kArrow, kSecond), "twice");
  EXPECT_EQ(tile.GetPixel(5, 5), RGB(254, 0, 0));
}

TEST(Bitmap, ResizingKeepsTheOverlapAndBlackensNewPixels) {
  struct Case {
    const char* name;
    int w, h;
  };
  const Case cases[] = {{"wider and taller", 9, 8}, {"narrower", 3, 5}, {"shorter", 6, 2},
                        {"narrower and taller", 2, 9}, {"to nothing", 0, 0}, {"negative", -4, 3}};
  for (const Case& c : cases) {
    const Bitmap original = Pattern(6, 5, 4);
    Bitmap b = original;
    // Width changes first, so rows must be moved to the new row length: going from 6 wide to 2,
    // pixel (0, 1) moves from index 6 to index 2.
    b.SetWidth(c.w);
    b.SetHeight(c.h);
    // A negative size counts as 0 and leaves the other dimension alone: -4 by 3 gives width 0,
    // height 3. The pixel loop then has nothing to compare.
    ASSERT_EQ(b.Width(), std::max(c.w, 0)) << c.name;
    ASSERT_EQ(b.Height(), std::max(c.h, 0)) << c.name;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        EXPECT_EQ(b.GetPixel(x, y), x < 6 && y < 5 ? original.GetPixel(x, y) : 0u) << c.name << " " << x << "," << y;
  }
}

TEST(Bitmap, FillAndConstruction) {
  Bitmap b(3, 2, 0x00123456);
  EXPECT_EQ(b.Pixels(), std::vector<Pixel>(6, 0x00123456));
  b.Fill(0x00FFFFFF);
  EXPECT_EQ(b.Pixels(), std::vector<Pixel>(6, 0x00FFFFFF));
  EXPECT_EQ(RGB(128, 128, 0), 0x00808000u);
  // Red is the high byte of the three and blue the low one, the reverse of the Windows macro of
  // the same name.
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x00123456u);
}

// The result takes the lesser left and top and the greater right and bottom, so for rectangles
// that don't touch it also covers the gap between them.
TEST(UnionRect, SmallestRectangleHoldingBoth) {
  struct Case {
    Rect a, b, result;
  };
  const Case cases[] = {
      {{240, 272, 271, 303}, {244, 272, 275, 303}, {240, 272, 275, 303}},
      {{16, 20, 47, 51}, {16, 16, 47, 47}, {16, 16, 47, 51}},
      {{5, 5, 36, 36}, {5, 5, 36, 36}, {5, 5, 36, 36}},
      {{0, 0, 1, 1}, {100, 200, 101, 201}, {0, 0, 101, 201}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnionRect(c.a, c.b), c.result);
    // The order of the arguments must not matter.
    EXPECT_EQ(UnionRect(c.b, c.a), c.result);
  }
}

}  // namespace
