#pragma once
// Drawing helpers of the picture generator: turning smooth drawings into sprites keyed on
// kColourKey, the characters (hero, ghosts, pills) at any size, fonts, and byte-stable file writing.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include "platform/qt_image.h"

namespace munchy::tools::pictures {

// The colour every smooth edge of a sprite is blended toward: the floors of the mazes are dark.
inline const QColor kEdgeColour(12, 12, 24);

// A transparent canvas for smooth drawing.
QImage NewCanvas(int width, int height);

// A smooth drawing made into a keyed sprite: pixels covered at least half keep their colour,
// blended over kEdgeColour; the rest become the key. An opaque pixel never comes out as the key.
QImage FlattenToKey(const QImage& art);

// Sets the last column and the last row of every 32 x 32 cell of a sheet to the key.
void KeyCellEdges(QImage& sheet);

// Copies src onto dst at (x, y), pixel for pixel.
void Blit(QImage& dst, const QImage& src, int x, int y);

// Loads the project's fonts; call once, after the application object exists.
void LoadFonts();
QFont TitleFont(int pixelSize);                   // rounded and bold
QFont TextFont(int pixelSize, bool bold = true);  // plain sans

// Writes a 24-bit BMP / a JPEG of fixed quality. Returns false with a message.
bool SavePicture(const QImage& image, const QString& path, const char* format, QString& error);

// The characters, drawn smoothly at any size, centred on centre. Directions are the cell
// directions: 1 up, 2 right, 4 down, 8 left.
void DrawSmoothHero(QPainter& p, QPointF centre, double radius, int facing, double mouthHalfDegrees,
                    bool dazed = false);
void DrawSmoothGhost(QPainter& p, QPointF centre, double radius, QColor body, int looking);
void DrawSmoothScaredGhost(QPainter& p, QPointF centre, double radius, int looking);
void DrawSmoothPill(QPainter& p, QPointF centre, double radius);
void DrawSmoothPowerPill(QPainter& p, QPointF centre, double radius);

// Text drawn with a dark outline and a soft glow of the given colour.
void DrawGlowText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QBrush& fill,
                  QColor outline, QColor glow, double outlineWidth);

}  // namespace munchy::tools::pictures
