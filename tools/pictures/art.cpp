/*
 * Paints the hero, ghosts, pills and glowing text as scalable shapes, and prepares pictures for
 * saving. Art drawn on a transparent canvas from NewCanvas can be made opaque by FlattenToKey,
 * which puts the key colour where nothing was drawn, and written by SavePicture. LoadFonts sets
 * the two shared families that TitleFont and TextFont read, so it must run before them to have
 * effect. The figure painters leave the painter's pen and brush changed; DrawGlowText restores
 * them.
 */
#include "art.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>

#include "placed_text.h"

using namespace munchy::platform;

namespace munchy::tools::pictures {

namespace {

QString g_titleFamily = QStringLiteral("Liberation Sans");
QString g_textFamily = QStringLiteral("Liberation Sans");

// Unit vector of a direction on the picture (y grows downward).
QPointF DirVector(int dir) {
  switch (dir) {
    case 1: return {0, -1};
    case 2: return {1, 0};
    case 4: return {0, 1};
    case 8: return {-1, 0};
    default: return {0, 0};
  }
}

QString LoadFamily(const QStringList& files, const QString& fallback) {
  for (const QString& file : files) {
    const int id = QFontDatabase::addApplicationFont(file);
    if (id >= 0) {
      const QStringList families = QFontDatabase::applicationFontFamilies(id);
      if (!families.isEmpty()) return families.first();
    }
  }
  return fallback;
}

QPainterPath GhostBody(QPointF c, double r) {
  QPainterPath path;
  const double left = c.x() - r;
  const double right = c.x() + r;
  const double domeY = c.y() - 0.1 * r;
  const double bottom = c.y() + r;
  const double notch = c.y() + 0.6 * r;
  path.moveTo(left, domeY);
  path.arcTo(QRectF(left, domeY - r, 2 * r, 2 * r), 180, -180);
  path.lineTo(right, bottom);
  const int teeth = 4;
  const double step = 2 * r / teeth;
  // Cuts the hem from right to left. With r = 20 each tooth is 10 wide, and its notch rises 8
  // above the bottom. The fourth ends at the left edge, where closing the path draws the side.
  for (int i = 0; i < teeth; ++i) {
    const double x0 = right - i * step;
    path.lineTo(x0 - step / 2, notch);
    path.lineTo(x0 - step, bottom);
  }
  path.closeSubpath();
  return path;
}

}  // namespace

QImage NewCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  return image;
}

QImage FlattenToKey(const QImage& art) {
  const QImage src = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      const int a = qAlpha(in[x]);
      if (a < 128) {
        o[x] = ToQRgb(kColourKey);
        continue;
      }
      // The source is premultiplied, so its colour is already scaled by alpha and only the edge
      // colour's share is added. With alpha 200, an edge value of 100 adds (100 * 55 + 127) / 255
      // = 22.
      const int rest = 255 - a;
      const int r = qRed(in[x]) + (kEdgeColour.red() * rest + 127) / 255;
      const int g = qGreen(in[x]) + (kEdgeColour.green() * rest + 127) / 255;
      int b = qBlue(in[x]) + (kEdgeColour.blue() * rest + 127) / 255;
      QRgb px = qRgb(qMin(r, 255), qMin(g, 255), qMin(b, 255));
      // Drawn art that lands exactly on the key would vanish as background, so it is given another
      // colour.
      if (px == ToQRgb(kColourKey)) px = qRgb(128, 128, 1);
      o[x] = px;
    }
  }
  return out;
}

// Overwrites the last column and row of each 32-pixel cell, so it must run after the drawing, and
// art has 31 by 31 pixels to itself.
void KeyCellEdges(QImage& sheet) {
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (x % 32 == 31 || y % 32 == 31) sheet.setPixel(x, y, ToQRgb(kColourKey));
}

// Copies without blending, so transparent and key pixels replace what lies beneath. The source
// must fit inside the target at (x, y), as setPixel is undefined outside it.
void Blit(QImage& dst, const QImage& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) dst.setPixel(x + sx, y + sy, src.pixel(sx, sy));
}

// Needs a QGuiApplication to exist, as Qt's font database does.
void LoadFonts() {
  g_titleFamily = LoadFamily({QStringLiteral("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"),
                              QStringLiteral("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"),
                              QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf")},
                             QStringLiteral("Sans Serif"));
  g_textFamily = LoadFamily({QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
                             QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")},
                            QStringLiteral("Sans Serif"));
  // Loaded for its registration alone: it gives TextFont a true regular weight when bold is off
  // and the family is Liberation Sans.
  LoadFamily({QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf")}, {});
}

QFont TitleFont(int pixelSize) {
  QFont font(g_titleFamily);
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont TextFont(int pixelSize, bool bold) {
  QFont font(g_textFamily);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

bool SavePicture(const QImage& image, const QString& path, const char* format, QString& error) {
  // Drops the alpha channel, so transparency does not survive saving.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  // Only the exact name "JPG" gets quality 92; another spelling or format takes Qt's default.
  const bool jpeg = qstrcmp(format, "JPG") == 0;
  if (!rgb.save(path, format, jpeg ? 92 : -1)) {
    error = QStringLiteral("cannot write ") + path;
    return false;
  }
  return true;
}

void DrawSmoothHero(QPainter& p, QPointF c, double r, int facing, double mouthHalf, bool dazed) {
  double qtAngle = 0;  // counter-clockwise from the right, y up
  // The eye for facing right. Up and down turn it with the body, but left mirrors it, since half a
  // turn would put the eye below the mouth.
  QPointF eye(0.12 * r, -0.5 * r);
  switch (facing) {
    case 1:
      qtAngle = 90;
      eye = QPointF(-0.5 * r, -0.12 * r);
      break;
    case 4:
      qtAngle = 270;
      eye = QPointF(0.5 * r, 0.12 * r);
      break;
    case 8:
      qtAngle = 180;
      eye = QPointF(-0.12 * r, -0.5 * r);
      break;
    default: break;
  }
  const QRectF disc(c.x() - r, c.y() - r, 2 * r, 2 * r);
  QPainterPath body;
  // A full pie would show its radius as a line in the outline, so a closed mouth is a plain disc.
  if (mouthHalf <= 0) {
    body.addEllipse(disc);
  } else {
    body.moveTo(c);
    // mouthHalf is in degrees to each side of the facing: 30 when facing right sweeps 300 degrees,
    // from 30 to 330, and leaves a 60-degree wedge open.
    body.arcTo(disc, qtAngle + mouthHalf, 360 - 2 * mouthHalf);
    body.closeSubpath();
  }
  QRadialGradient shade(c + QPointF(-0.35 * r, -0.4 * r), 1.5 * r);
  shade.setColorAt(0.0, QColor(255, 252, 190));
  shade.setColorAt(0.35, QColor(255, 232, 40));
  shade.setColorAt(0.85, QColor(250, 180, 0));
  shade.setColorAt(1.0, QColor(225, 130, 0));
  p.setPen(QPen(QColor(150, 80, 0), qMax(0.9, 0.06 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(body);
  const double er = qMax(1.6, 0.14 * r);
  if (dazed) {
    const QPointF e = c + eye;
    const double s = 1.3 * er;
    p.setPen(QPen(QColor(30, 20, 10), 0.6 * er, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(e + QPointF(-s, -s), e + QPointF(s, s));
    p.drawLine(e + QPointF(-s, s), e + QPointF(s, -s));
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 20, 10));
  p.drawEllipse(c + eye, er, er);
  // At r = 20 the glint's radius is only 0.35 * 2.8 = 0.98 pixels, too small to read below that.
  if (r > 20) {
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c + eye + QPointF(-0.35 * er, -0.35 * er), 0.35 * er, 0.35 * er);
  }
}

void DrawSmoothGhost(QPainter& p, QPointF c, double r, QColor bodyColour, int looking) {
  QLinearGradient shade(c.x(), c.y() - r, c.x(), c.y() + r);
  shade.setColorAt(0.0, bodyColour.lighter(135));
  shade.setColorAt(0.5, bodyColour);
  shade.setColorAt(1.0, bodyColour.darker(140));
  p.setPen(QPen(bodyColour.darker(220), qMax(0.9, 0.06 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(GhostBody(c, r));
  const QPointF look = DirVector(looking);
  p.setPen(Qt::NoPen);
  for (int side : {-1, 1}) {
    const QPointF eye = c + QPointF(side * 0.38 * r, -0.22 * r) + look * (0.1 * r);
    p.setBrush(QColor(250, 250, 255));
    p.drawEllipse(eye, 0.27 * r, 0.33 * r);
    p.setBrush(QColor(30, 50, 170));
    p.drawEllipse(eye + look * (0.14 * r), 0.15 * r, 0.15 * r);
  }
}

void DrawSmoothScaredGhost(QPainter& p, QPointF c, double r, int looking) {
  const QColor blue(40, 60, 235);
  QLinearGradient shade(c.x(), c.y() - r, c.x(), c.y() + r);
  shade.setColorAt(0.0, QColor(90, 110, 255));
  shade.setColorAt(0.5, blue);
  shade.setColorAt(1.0, QColor(20, 30, 150));
  p.setPen(QPen(QColor(10, 15, 90), qMax(0.9, 0.06 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(shade);
  p.drawPath(GhostBody(c, r));
  const QPointF look = DirVector(looking);
  const QColor pale(255, 205, 180);
  p.setPen(Qt::NoPen);
  p.setBrush(pale);
  for (int side : {-1, 1}) {
    const QPointF eye = c + QPointF(side * 0.33 * r, -0.25 * r) + look * (0.12 * r);
    p.drawEllipse(eye, 0.13 * r, 0.13 * r);
  }
  QPainterPath mouth;
  const int segments = 6;
  const double y = c.y() + 0.3 * r;
  const double x0 = c.x() - 0.6 * r;
  for (int i = 0; i <= segments; ++i) {
    // Seven points 0.2 r apart zigzag 0.12 r around the mouth line; the even ones lie lower, so
    // both ends turn down.
    const QPointF pt(x0 + i * 1.2 * r / segments, y + ((i % 2) ? -0.12 * r : 0.12 * r));
    if (i == 0)
      mouth.moveTo(pt);
    else
      mouth.lineTo(pt);
  }
  // Without this the pale brush would fill the zigzag, as Qt closes open paths when filling.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(pale, qMax(1.2, 0.11 * r), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(mouth);
}

void DrawSmoothPill(QPainter& p, QPointF c, double r) {
  QRadialGradient shade(c + QPointF(-0.3 * r, -0.3 * r), 1.4 * r);
  shade.setColorAt(0.0, QColor(255, 255, 235));
  shade.setColorAt(0.6, QColor(255, 220, 150));
  shade.setColorAt(1.0, QColor(230, 160, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(c, r, r);
}

void DrawSmoothPowerPill(QPainter& p, QPointF c, double r) {
  QRadialGradient shade(c + QPointF(-0.3 * r, -0.35 * r), 1.3 * r);
  shade.setColorAt(0.0, QColor(255, 255, 255));
  shade.setColorAt(0.4, QColor(255, 190, 230));
  shade.setColorAt(1.0, QColor(220, 60, 160));
  p.setPen(QPen(QColor(255, 240, 250), qMax(1.0, 0.12 * r)));
  p.setBrush(shade);
  p.drawEllipse(c, r, r);
}

void DrawGlowText(QPainter& p, const QRectF& box, int flags, const QString& text, const QFont& font, const QBrush& fill,
                  QColor outline, QColor glow, double outlineWidth) {
  const QPainterPath path = TextPath(box, flags, text, font);
  p.save();
  p.setBrush(Qt::NoBrush);
  if (glow.alpha() > 0) {
    // Widest first, so translucent passes pile up towards the letters. An outline of 4 gives
    // strokes 18, 13 and 9 wide, half of each outside the glyph.
    for (double extra : {14.0, 9.0, 5.0}) {
      p.setPen(QPen(glow, outlineWidth + extra, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPath(path);
    }
  }
  // Qt draws a zero-width pen as a one-pixel line, so having no outline means skipping the stroke.
  if (outlineWidth > 0) {
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
  }
  p.setPen(Qt::NoPen);
  // Filled last, so an opaque fill covers the inner half of the strokes: the letters keep their
  // shape, and an outline of 4 shows as 2.
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

}  // namespace munchy::tools::pictures
