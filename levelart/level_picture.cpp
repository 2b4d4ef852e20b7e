/*
 * Draws a level's grid as a neon maze picture. RenderLevelPicture marks the corridor pixels in a
 * mask, runs DistanceTo twice to get each pixel's depth into the wall, colours the pixel from that
 * depth, and last paints thin walls over the result where neighbouring cells are not joined.
 * DistanceTo works through Transform1D, first down the columns and then along the rows. The theme
 * tables are constant and reached through ThemeIndex.
 */
#include "levelart/level_picture.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "level/cells.h"

using namespace munchy::level;

namespace munchy::levelart {

namespace {

// The value of cell (column, row); -1 for a character that is not a cell code.
int ValueAt(const LevelRows& rows, int column, int row) { return CellValue(CellAt(rows, column, row)).value_or(-1); }

// Two maze cells side by side are joined when each opens toward the other.
bool Joined(const LevelRows& rows, int column, int row, int dir) {
  const int nc = column + DirDx(dir);
  const int nr = row + DirDy(dir);
  if (!IsInsideGrid(nc, nr)) return false;
  const int here = ValueAt(rows, column, row);
  const int there = ValueAt(rows, nc, nr);
  // Both cells have to open: an opening on one side alone still gets a wall.
  return here > 0 && there > 0 && IsOpen(here, dir) && IsOpen(there, Opposite(dir));
}

// Squared distance transform of one line (Felzenszwalb and Huttenlocher).
void Transform1D(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z) {
  const int n = static_cast<int>(f.size());
  const double inf = std::numeric_limits<double>::infinity();
  // Builds the lower envelope of the parabolas f[p] + (x - p)^2, one per position p. v lists the
  // positions whose parabolas are in it, and parabola v[k] is the lowest from z[k] to z[k + 1]. v
  // therefore needs room for n entries and z for n + 1.
  int k = 0;
  v[0] = 0;
  z[0] = -inf;
  z[1] = inf;
  // The x where the parabolas of q and p cross: with f 0 at both 0 and 4 it is 16 / 8 = 2,
  // halfway.
  auto meet = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p)); };
  for (int q = 1; q < n; ++q) {
    double s = meet(q, v[k]);
    // If the new parabola crosses the last one at or before the start of that one's stretch, the
    // last is nowhere the lowest and is dropped. The -inf in z[0] ends this loop before k can fall
    // below 0.
    while (s <= z[k]) {
      --k;
      s = meet(q, v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = inf;
  }
  // Both q and the stretches run left to right, so k only moves forward and the whole pass stays
  // linear.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const double dq = double(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

// For every pixel the distance to the nearest pixel that is set; a large value when none is.
std::vector<float> DistanceTo(const std::vector<unsigned char>& set, int width, int height) {
  // Has to be finite: with infinity, meet would take infinity from infinity and compare with NaN.
  // It lies well above the largest squared distance in a 640 x 447 picture, about 609000.
  const double far = 1e8;
  std::vector<double> grid(set.size());
  for (size_t i = 0; i < set.size(); ++i) grid[i] = set[i] ? 0.0 : far;
  // v and z are scratch space for both passes, so they are sized for the longer side.
  const int n = std::max(width, height);
  std::vector<double> f, d;
  std::vector<int> v(n + 1);
  std::vector<double> z(n + 2);
  f.resize(height);
  d.resize(height);
  // This pass leaves squared distances within each column; the row pass adds the horizontal part,
  // and the root is taken only there. Transform1D takes its length from f, hence the resizing
  // between the passes.
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) f[y] = grid[y * width + x];
    Transform1D(f, d, v, z);
    for (int y = 0; y < height; ++y) grid[y * width + x] = d[y];
  }
  f.resize(width);
  d.resize(width);
  std::vector<float> out(set.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) f[x] = grid[y * width + x];
    Transform1D(f, d, v, z);
    for (int x = 0; x < width; ++x) out[y * width + x] = static_cast<float>(std::sqrt(d[x]));
  }
  return out;
}

double Band(double t, double centre, double halfWidth, double fade) {
  const double off = std::abs(t - centre) - halfWidth;
  if (off <= 0) return 1.0;
  if (off >= fade) return 0.0;
  return 1.0 - off / fade;
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The sums in RenderLevelPicture add light to a base colour and can pass 255; qRgb would keep just
// the low eight bits of such a value.
int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// The colours of one theme.
struct MazeTheme {
  QColor floor;       // corridors
  QColor fillTop;     // the inside of the walls, top of the picture
  QColor fillBottom;  //   and bottom
  QColor line;        // the wall outline
  QColor glow;        // the light around the outline
};

// The themes' names, in English; the editor shows them translated (context LevelTheme).
const std::array<const char*, 10> kThemeNames = {
    QT_TRANSLATE_NOOP("LevelTheme", "Blue"),  QT_TRANSLATE_NOOP("LevelTheme", "Emerald"),
    QT_TRANSLATE_NOOP("LevelTheme", "Ruby"),  QT_TRANSLATE_NOOP("LevelTheme", "Violet"),
    QT_TRANSLATE_NOOP("LevelTheme", "Amber"), QT_TRANSLATE_NOOP("LevelTheme", "Ice"),
    QT_TRANSLATE_NOOP("LevelTheme", "Pink"),  QT_TRANSLATE_NOOP("LevelTheme", "Gold"),
    QT_TRANSLATE_NOOP("LevelTheme", "Lime"),  QT_TRANSLATE_NOOP("LevelTheme", "Steel"),
};

// The colours of each theme, in the names' order.
const std::array<MazeTheme, kThemeNames.size()> kThemes = {{
    {{6, 6, 20}, {22, 30, 92}, {18, 26, 84}, {80, 130, 255}, {40, 80, 255}},  // midnight blue
    {{4, 14, 10}, {12, 74, 48}, {10, 62, 42}, {70, 245, 160}, {20, 200, 110}},
    {{16, 4, 8}, {92, 18, 36}, {78, 14, 30}, {255, 100, 130}, {230, 40, 80}},
    {{10, 4, 20}, {62, 26, 108}, {46, 18, 84}, {195, 120, 255}, {150, 60, 255}},
    {{16, 10, 2}, {100, 54, 8}, {80, 42, 8}, {255, 178, 50}, {255, 120, 0}},
    {{2, 12, 18}, {12, 72, 96}, {10, 56, 76}, {130, 240, 255}, {40, 200, 255}},
    {{16, 4, 14}, {98, 18, 82}, {78, 14, 66}, {255, 120, 225}, {255, 40, 190}},  // neon pink
    {{14, 12, 4}, {92, 76, 16}, {74, 62, 12}, {255, 228, 100}, {240, 190, 40}},
    {{8, 14, 2}, {52, 88, 10}, {42, 72, 8}, {200, 255, 80}, {140, 230, 20}},
    {{10, 10, 12}, {58, 62, 74}, {46, 48, 60}, {220, 228, 245}, {150, 170, 220}},
}};

std::size_t ThemeIndex(int theme) {
  const int count = static_cast<int>(kThemes.size());
  // The remainder of a negative number is negative in C++, so count is added before the second
  // one: -1 becomes 9, the last theme, and 12 becomes 2.
  return static_cast<std::size_t>(((theme % count) + count) % count);
}

const MazeTheme& ThemeAt(int theme) { return kThemes[ThemeIndex(theme)]; }

}  // namespace

int LevelThemeCount() { return static_cast<int>(kThemes.size()); }

QString LevelThemeName(int theme) { return QString::fromLatin1(kThemeNames[ThemeIndex(theme)]); }

QImage RenderLevelPicture(const LevelRows& rows, int themeNumber) {
  const MazeTheme& theme = ThemeAt(themeNumber);
  const int w = kPictureWidth;
  const int h = kPictureHeight;
  std::vector<unsigned char> corridor(size_t(w) * h, 0);
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      if (ValueAt(rows, c, r) <= 0) continue;
      for (int y = CellTop(r); y < CellTop(r) + kCellSize; ++y)
        for (int x = CellLeft(c); x < CellLeft(c) + kCellSize; ++x) corridor[size_t(y) * w + x] = 1;
    }
  // Depth into the wall, with the wall's corners rounded: erode the wall by kRound, measure
  // the distance back out from what is left.
  constexpr float kRound = 11.0f;
  // With no maze cell in the grid every distance is 10000, so every pixel is core and gets the
  // fill colour.
  const std::vector<float> toCorridor = DistanceTo(corridor, w, h);
  std::vector<unsigned char> core(corridor.size());
  for (size_t i = 0; i < core.size(); ++i) core[i] = toCorridor[i] > kRound;
  const std::vector<float> toCore = DistanceTo(core, w, h);

  constexpr double kLine = 4.0;
  constexpr double kInner = 10.0;
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    // Format_RGB32 holds one QRgb per pixel, which is what makes this cast valid.
    QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QColor fill = Mix(theme.fillTop, theme.fillBottom, double(y) / (h - 1));
    for (int x = 0; x < w; ++x) {
      const size_t i = size_t(y) * w + x;
      // Outside the core, depth is counted back from it: on a straight wall a pixel 4 from the
      // corridor is 8 from the nearest core pixel and gets 3. At a wall's outer corner the core is
      // farther off, so depth is less there and the outline curves. Inside corridors it is
      // negative.
      const double depth = core[i] ? toCorridor[i] : kRound - toCore[i];
      const QColor& base = depth > kLine ? fill : theme.floor;
      double texture = 1.0;
      // The sine of x + y gives diagonal stripes, at most 7 percent lighter or darker, on the fill
      // only.
      if (depth > kLine) texture = 1.0 + 0.07 * std::sin((x + y) * 0.9);
      // The outline is full from depth 2.8 to 5.2 and gone at 1.8 and 6.2; inner is a thinner line
      // of half strength around depth 10.
      const double line = Band(depth, kLine, 1.2, 1.0);
      const double inner = 0.5 * Band(depth, kInner, 0.5, 0.8);
      // Strongest on the outline, falling by a factor of e every 2.6 pixels; the test on depth
      // keeps it out of the corridors.
      const double glow = depth > 0 ? 0.5 * std::exp(-std::abs(depth - kLine) / 2.6) : 0.0;
      const double r = base.red() * texture + theme.glow.red() * glow + theme.line.red() * (line + inner);
      const double g = base.green() * texture + theme.glow.green() * glow + theme.line.green() * (line + inner);
      const double b = base.blue() * texture + theme.glow.blue() * glow + theme.line.blue() * (line + inner);
      out[x] = qRgb(Clamp255(r), Clamp255(g), Clamp255(b));
    }
  }
  // Thin walls between neighbouring maze cells that do not open to each other.
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int r = 1; r <= kGridRows; ++r)
    for (int c = 1; c <= kGridColumns; ++c) {
      if (ValueAt(rows, c, r) <= 0) continue;
      // Right and down are enough, as each pair of neighbours is met once, from its left or upper
      // cell.
      for (int dir : {dirRight, dirDown}) {
        const int nc = c + DirDx(dir);
        const int nr = r + DirDy(dir);
        // The edge between a maze cell and a wall cell has its outline from the depth pass
        // already.
        if (!IsInsideGrid(nc, nr) || ValueAt(rows, nc, nr) <= 0 || Joined(rows, c, r, dir)) continue;
        const QPointF a = dir == dirRight ? QPointF(CellLeft(nc), CellTop(r) + 3)
                                          : QPointF(CellLeft(c) + 3, CellTop(nr));
        const QPointF b = dir == dirRight ? QPointF(CellLeft(nc), CellTop(r) + kCellSize - 3)
                                          : QPointF(CellLeft(c) + kCellSize - 3, CellTop(nr));
        QColor glow = theme.glow;
        glow.setAlpha(70);
        // The wide, half-clear glow goes first so that the thin line lies on top of it.
        p.setPen(QPen(glow, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(theme.line, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
      }
    }
  p.end();
  return image;
}

}  // namespace munchy::levelart
