#pragma once
// Qt views of the platform's bitmaps, for the windows that show them (game and editor), and a
// Qt image as a bitmap, for the random mazes' pictures.
// The one header of the platform library that brings in Qt (the fonts are a library of their own).

#include <QImage>

#include "platform/bitmap.h"

namespace munchy::platform {

// A pixel as an opaque Qt colour.
constexpr QRgb ToQRgb(Pixel p) { return p | 0xFF000000u; }

// An opaque RGB32 copy of a bitmap, or of rectangle r of it (clipped).
QImage ToQImage(const Bitmap& bitmap);
QImage ToQImage(const Bitmap& bitmap, const Rect& r);

// A bitmap of the image's size holding its pixels as 0x00RRGGBB, alpha dropped, as a decoded
// picture file holds them: the random mazes' pictures, drawn by levelart, into the game's bitmaps.
Bitmap ToBitmap(const QImage& image);

// Copies rectangle r of the bitmap onto the same place of an RGB32 image, clipped to both.
void CopyToImage(const Bitmap& bitmap, const Rect& r, QImage& target);

}  // namespace munchy::platform
