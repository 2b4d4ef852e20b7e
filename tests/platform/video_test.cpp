// The bridge between bitmaps and the images the windows paint, both ways.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt_image.h"

using namespace munchy::platform;

namespace {

// Gives pixel number n, counted from 1 row by row, the value n * 0x010203. In the 6 x 4 bitmap the
// last one is 0x183048, so no byte carries into the next, every pixel differs and a swapped row,
// column or colour channel shows.
Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, static_cast<Pixel>(0x00010203 * (y * w + x + 1)) & 0x00FFFFFF);
  return b;
}

TEST(Video, WholeBitmapBecomesAnOpaqueImage) {
  const Bitmap b = Numbered(6, 4);
  const QImage image = ToQImage(b);
  ASSERT_EQ(image.format(), QImage::Format_RGB32);
  ASSERT_EQ(image.width(), 6);
  ASSERT_EQ(image.height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(image.pixel(x, y), b.GetPixel(x, y) | 0xFF000000u);
}

TEST(Video, RectangleOfABitmapIsClipped) {
  struct Case {
    Rect r;
    int left, top, width, height;
  };
  // Clipping cuts edges and does not shift the rectangle: {-2, -1, 3, 2} starts at 0,0 but keeps
  // its right edge 3 and bottom edge 2, giving 3 x 2 and not 5 x 3.
  const Case cases[] = {
      {{1, 1, 4, 3}, 1, 1, 3, 2},
      {{-2, -1, 3, 2}, 0, 0, 3, 2},
      {{4, 2, 10, 10}, 4, 2, 2, 2},
      {{7, 0, 9, 4}, 6, 0, 0, 0},  // nothing left: a null image
  };
  const Bitmap b = Numbered(6, 4);
  for (const Case& c : cases) {
    const QImage image = ToQImage(b, c.r);
    ASSERT_EQ(image.width(), c.width);
    ASSERT_EQ(image.height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        EXPECT_EQ(image.pixel(x, y), b.GetPixel(c.left + x, c.top + y) | 0xFF000000u);
  }
}

TEST(Video, CopyToImageTouchesOnlyTheRectangleInsideBoth) {
  struct Case {
    const char* name;
    Rect r;
  };
  const Case cases[] = {
      {"inside", {1, 1, 4, 3}},
      {"past the bitmap", {3, 2, 9, 9}},
      {"before the origin", {-3, -3, 2, 2}},
      {"nothing", {5, 5, 5, 5}},
  };
  const Bitmap b = Numbered(5, 4);  // smaller than the image on both axes
  for (const Case& c : cases) {
    QImage image(7, 6, QImage::Format_RGB32);
    // Opaque green marks what the copy must leave alone. It can't be mistaken for a copied pixel,
    // as Numbered never leaves the red byte at 0 here.
    image.fill(0xFF00FF00u);
    CopyToImage(b, c.r, image);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 7; ++x) {
        // Right and Bottom are exclusive, and a pixel keeps its coordinates in the image. {3, 2,
        // 9, 9} therefore changes just columns 3 and 4 of rows 2 and 3.
        const bool inside = x >= c.r.Left && x < c.r.Right && y >= c.r.Top && y < c.r.Bottom && x < 5 && y < 4 &&
                            x >= 0 && y >= 0;
        EXPECT_EQ(image.pixel(x, y), inside ? (b.GetPixel(x, y) | 0xFF000000u) : 0xFF00FF00u)
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace

TEST(Video, ImageBecomesABitmapWithoutAlpha) {
  // Whatever the image's format, the bitmap holds 0x00RRGGBB, as a decoded picture file does.
  struct Case {
    const char* name;
    QImage::Format format;
    QRgb colour;
  };
  const Case cases[] = {
      {"opaque RGB32", QImage::Format_RGB32, qRgb(10, 200, 30)},
      {"half-transparent ARGB32", QImage::Format_ARGB32, qRgba(10, 200, 30, 128)},
      {"RGB888", QImage::Format_RGB888, qRgb(250, 1, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage image(3, 2, c.format);
    image.fill(QColor::fromRgba(c.colour));
    // A lone pixel in the last row catches a wrong row stride: three RGB888 pixels take 9 bytes,
    // but QImage pads each row to 12.
    image.setPixel(2, 1, qRgb(1, 2, 3));
    const Bitmap b = ToBitmap(image);
    ASSERT_EQ(b.Width(), 3);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.GetPixel(0, 0), c.colour & 0x00FFFFFFu);
    EXPECT_EQ(b.GetPixel(2, 1), RGB(1, 2, 3));
    // Alpha does not survive the round trip: the half-transparent colour comes back opaque, with
    // its red, green and blue unchanged.
    EXPECT_EQ(ToQImage(b).pixel(0, 0), (c.colour & 0x00FFFFFFu) | 0xFF000000u);
  }
  EXPECT_TRUE(ToBitmap(QImage()).Empty());
}
