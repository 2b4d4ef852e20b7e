#pragma once
// PlacedText, a text of a picture in its box with the font it is drawn in: the font asked for,
// made smaller a pixel at a time until the text's ink fits the box (a text is never cut), and
// never smaller than kSmallestShare of the size asked for. Used by the title, the status bar and
// the message pictures, which draw each text in its box; the tests measure what they draw.

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include "picture_words.h"

namespace munchy::tools::pictures {

// A place for words in a picture: the box the ink keeps inside, the alignment in it, and the
// font asked for. outline: the width of the pen drawn round the letters (0 for none), whose half
// is ink too.
struct TextSpot {
  QRectF box;
  int flags;
  Face face;
  int pixelSize;
  bool bold = true;
  double outline = 0;
};

struct PlacedText {
  QString picture;  // "title.bmp"
  QString text;
  QRectF box;
  // The rectangle the text is laid out in: the box, moved by as much as the ink would stand out
  // of it (the box itself for every English text).
  QRectF at;
  int flags = 0;
  QFont font;
  double outline = 0;
  int askedPixelSize = 0;
  // False when even the smallest size allowed is too big for the box.
  bool fits = false;
};

// No text is drawn smaller than this share of the size its spot asks for.
inline constexpr double kSmallestShare = 0.6;
// A pixel of a text drawn alone is ink when more of it is covered than this (of 255): the faint
// edge of the smoothing is not.
inline constexpr int kInkAlpha = 24;

// text at spot, in the largest size from the spot's down to kSmallestShare of it at which its
// ink (the pixels QPainter::drawText covers; for an outlined text the letters as TextPath
// places them, with half the outline round them) is no wider and no taller than the box; moved
// into the box where it would stand out of a side.
PlacedText PlaceText(const PictureWords& words, const QString& picture, const QString& text, const TextSpot& spot);

// Draws the text in its place (at) with the painter's pen, as QPainter::drawText lays it out.
void DrawPlacedText(QPainter& p, const PlacedText& placed);

// The letters of text in font as a path, placed in box by flags (left, right or centred across;
// centred on the box's middle down): what DrawGlowText fills and strokes.
QPainterPath TextPath(const QRectF& box, int flags, const QString& text, const QFont& font);

}  // namespace munchy::tools::pictures
