#pragma once
// Small private versions of pieces that are moving into the shared platform library.
// TODO(merge): replace with Bitmap::BrushCopy (platform/i_bitmap.h) once it is in.

#include <string>

#include "platform/i_bitmap.h"

// Copies src's srcRect onto dst of target, every pixel of exactly oldColour becoming brush.
void BrushCopyStandIn(Bitmap& target, const Rect& dst, const Bitmap& src, const Rect& srcRect, Pixel oldColour,
                      Pixel brush);

// TODO(merge): replace with RenderLevelPicture, LevelThemeCount and LevelThemeName of
// tools/levelart/levelart.h (library munlevelart) once it is in.
#include <QImage>
#include <QString>

#include "level/levelfile.h"

QImage RenderLevelPictureStandIn(const LevelRows& rows, int theme);
int LevelThemeCountStandIn();
QString LevelThemeNameStandIn(int theme);
