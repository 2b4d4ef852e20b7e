#pragma once
// Small private versions of pieces that are moving into the shared platform library.
// TODO(merge): replace with Bitmap::BrushCopy (platform/i_bitmap.h), LoadJpegPicture
// (platform/i_picture.h) and WindowFont (platform/i_fonts.h) once they are in.

#include <string>

#include "platform/i_bitmap.h"

// Copies src's srcRect onto dst of target, every pixel of exactly oldColour becoming brush.
void BrushCopyStandIn(Bitmap& target, const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour,
                      Pixel brush);

// Reads a JPEG picture only; anything else is refused with a plain reason.
bool LoadJpegStandIn(const std::string& path, Bitmap& out, std::string& error);
