#pragma once
// Pictures drawn larger: nearest neighbour at whole scales (each pixel a sharp square), smooth
// at fractional ones. The game view scales the rectangles that change; the dialogs their pictures.

#include <QImage>
#include <QPixmap>
#include <QRect>

namespace munchy::game::ui {

// True when scale is a whole number (within rounding).
bool IsWholeScale(double scale);

// The device rectangle that rectangle r covers at a scale: its edges rounded outwards.
QRect ScaledRect(const QRect& r, double scale);

// Draws rectangle r of source (RGB32) onto ScaledRect(r, scale) of target (RGB32), clipped to
// target. At a whole scale every source pixel becomes a square of one colour; at a fractional
// scale the pixels are filtered with their neighbours beyond r, so that rectangles drawn one by
// one meet without seams.
void ScaleRectInto(const QImage& source, const QRect& r, double scale, QImage& target);

// A dialog's picture for a window drawn at zoom on a screen of devicePixelRatio: its device
// pixels made from picture at zoom * devicePixelRatio, as above.
QPixmap ZoomedPixmap(const QImage& picture, int zoom, double devicePixelRatio);

}  // namespace munchy::game::ui
