#include "editor/document/grid_painter.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "level/cells.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor {

namespace {

// A border column takes 15 pixels plus its line and an inner one 31 plus its line, so column 1
// starts at 16, column 2 at 48 and the right border, column 20, at 624. Columns past either end
// get the position of the border there.
int ColumnLeft(int column) {
  if (column <= 0) return 0;
  if (column <= kGridColumns) return kCellSize * column - 16;
  return kCellSize * (kGridColumns + 1) - 16;
}
int RowTop(int row) {
  if (row <= 0) return 0;
  if (row <= kGridRows) return kCellSize * row - 16;
  return kCellSize * (kGridRows + 1) - 16;
}
int ColumnWidth(int column) { return column == 0 || column == kGridColumnsShown - 1 ? kBorderSize : kInnerCellSize; }
int RowHeight(int row) { return row == 0 || row == kGridRowsShown - 1 ? kBorderSize : kInnerCellSize; }

// Format_RGB32 expects 0xFF in the top byte, so pixels copied from a Bitmap get it here whatever
// theirs holds.
constexpr QRgb kOpaque = 0xFF000000u;

// The part of bitmap that lies under r, at the same place; clipped to both.
void CopyUnder(QImage& target, const Bitmap& picture, const Rect& r) {
  // Where the picture is smaller than the grid, the target keeps what it had, which is the window
  // colour DrawGridCell has just filled in.
  const int right = std::min({r.Right, picture.Width(), target.width()});
  const int bottom = std::min({r.Bottom, picture.Height(), target.height()});
  for (int y = std::max(r.Top, 0); y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    const Pixel* row = picture.Row(y);
    for (int x = std::max(r.Left, 0); x < right; ++x) line[x] = row[x] | kOpaque;
  }
}

// The picture at r's top-left corner, clipped to r, leaving its key colour's pixels alone.
void DrawKeyed(QImage& target, const Bitmap& picture, Pixel key, const Rect& r) {
  // Only r limits the drawing, not the target's size, so r must lie inside the image. A tile
  // smaller than the cell leaves the rest of the cell as it was.
  const int w = std::min(picture.Width(), r.Width());
  const int h = std::min(picture.Height(), r.Height());
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(r.Top + y)) + r.Left;
    const Pixel* row = picture.Row(y);
    for (int x = 0; x < w; ++x)
      if (row[x] != key) line[x] = row[x] | kOpaque;
  }
}

void Fill(QImage& target, const Rect& r, QRgb colour) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    std::fill(line + r.Left, line + r.Right, colour);
  }
}

QRect ToQRect(const Rect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// A tile whose picture is missing shows its code's digit.
void DrawDigit(QImage& target, const Rect& r, char code) {
  QPainter painter(&target);
  QFont font = painter.font();
  font.setPixelSize(20);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0, 0, 0));
  painter.drawText(ToQRect(r), Qt::AlignCenter, QString(QChar(code)));
}

// A character that is not a cell code: a magenta cross over the cell.
void DrawBadCell(QImage& target, const Rect& r) {
  QPainter painter(&target);
  // Right and Bottom are exclusive, so "- 5" ends the stroke 4 pixels inside the last pixel,
  // matching the 4 at the start: a cell from 16 to 47 is crossed from 20 to 42.
  painter.setPen(QPen(QColor::fromRgb(kBadCellColour), 3));
  painter.drawLine(r.Left + 4, r.Top + 4, r.Right - 5, r.Bottom - 5);
  painter.drawLine(r.Right - 5, r.Top + 4, r.Left + 4, r.Bottom - 5);
}

void Outline(QImage& target, const Rect& r, QRgb colour) {
  // Two one-pixel rings, the second one pixel further in, so the outline stays inside the cell and
  // never touches the grid lines.
  for (int inset = 0; inset < 2; ++inset) {
    const int left = r.Left + inset, right = r.Right - 1 - inset;
    const int top = r.Top + inset, bottom = r.Bottom - 1 - inset;
    auto* topLine = reinterpret_cast<QRgb*>(target.scanLine(top));
    auto* bottomLine = reinterpret_cast<QRgb*>(target.scanLine(bottom));
    for (int x = left; x <= right; ++x) topLine[x] = bottomLine[x] = colour;
    for (int y = top; y <= bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
      line[left] = line[right] = colour;
    }
  }
}

// The marks beside a problem's outline, so that its kind shows without its colour: a "!" for
// an error and a "?" for a warning, black on a white box framed in black, in the cell's top-right
// corner inside the outline. Drawn pixel by pixel: the same at any zoom, on any machine.
constexpr int kMarkWidth = 9, kMarkHeight = 13;
constexpr int kGlyphWidth = 5, kGlyphHeight = 9;
using MarkRows = std::array<const char*, kGlyphHeight>;
constexpr MarkRows kErrorMark = {".###.", ".###.", ".###.", ".###.", "..#..", "..#..", ".....", ".###.", ".###."};
constexpr MarkRows kWarningMark = {".###.", "##.##", "...##", "..##.", ".##..", ".##..", ".....", ".##..", ".##.."};

void DrawMark(QImage& target, const Rect& cell, const MarkRows& glyph) {
  const int left = cell.Right - 2 - kMarkWidth, top = cell.Top + 2;
  for (int y = 0; y < kMarkHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(top + y)) + left;
    for (int x = 0; x < kMarkWidth; ++x) {
      const bool frame = x == 0 || y == 0 || x == kMarkWidth - 1 || y == kMarkHeight - 1;
      // A pixel of paper between the frame and the glyph.
      const int gx = x - 2, gy = y - 2;
      const bool glyphInk = gx >= 0 && gx < kGlyphWidth && gy >= 0 && gy < kGlyphHeight &&
                            glyph[static_cast<std::size_t>(gy)][gx] == '#';
      line[x] = frame || glyphInk ? kMarkInk : kMarkPaper;
    }
  }
}

}  // namespace

Rect GridCellRect(int column, int row) {
  const int left = ColumnLeft(column), top = RowTop(row);
  return Rect{left, top, left + ColumnWidth(column), top + RowHeight(row)};
}

bool GridCellAt(int x, int y, int& column, int& row) {
  // Both results are reset first and found separately, so after a false return one of them may
  // still hold a valid index. Pixel x = 15 is the line between column 0 (0 to 14) and column 1
  // (from 16), and leaves column at -1.
  column = -1;
  row = -1;
  for (int c = 0; c < kGridColumnsShown; ++c) {
    // Column edges do not depend on the row, so row 0 stands for all of them; the row search uses
    // column 0 likewise.
    const Rect r = GridCellRect(c, 0);
    if (x >= r.Left && x < r.Right) column = c;
  }
  for (int rr = 0; rr < kGridRowsShown; ++rr) {
    const Rect r = GridCellRect(0, rr);
    if (y >= r.Top && y < r.Bottom) row = rr;
  }
  return column >= 0 && row >= 0;
}

namespace {

// One cell as DrawGridCell draws it, with its code from rows.
void DrawCellOf(QImage& target, const EditorDocument& doc, const LevelRows& rows, const TileSet& tiles, int column,
                int row) {
  const Rect r = GridCellRect(column, row);
  Fill(target, r, kGridWindowColour);
  if (!doc.DocumentOpen) return;
  CopyUnder(target, doc.LevelPicture, r);
  if (IsInsideGrid(column, row)) {
    const char code = CellAt(rows, column, row);
    if (code != '0') {
      if (std::optional<int> value = CellValue(code)) {
        if (const Bitmap* tile = tiles.Tile(*value))
          DrawKeyed(target, *tile, TileSet::AutoTransparentColour(*tile), r);
        else
          DrawDigit(target, r, HexDigit(*value));
      } else {
        DrawBadCell(target, r);
      }
    }
  }
  if (column == kPlayerStartColumn && row == kPlayerStartRow) {
    if (const Bitmap* marker = tiles.Marker()) DrawKeyed(target, *marker, kMarkerKey, r);
  }
}

}  // namespace

void DrawGridCell(QImage& target, const EditorDocument& doc, const TileSet& tiles, int column, int row) {
  DrawCellOf(target, doc, doc.CellRows, tiles, column, row);
}

void RenderGrid(QImage& target, const EditorDocument& doc, const TileSet& tiles, const GridDecor& decor) {
  if (target.width() != kGridWidth || target.height() != kGridHeight || target.format() != QImage::Format_RGB32)
    target = QImage(kGridWidth, kGridHeight, QImage::Format_RGB32);
  target.fill(kGridWindowColour);
  // The lines: one pixel after every column and every row, borders included.
  const Rect lastCell = GridCellRect(kGridColumnsShown - 1, kGridRowsShown - 1);
  for (int c = 0; c < kGridColumnsShown; ++c)
    Fill(target, Rect{GridCellRect(c, 0).Right, 0, GridCellRect(c, 0).Right + 1, lastCell.Bottom + 1}, kGridLineColour);
  for (int r = 0; r < kGridRowsShown; ++r)
    Fill(target, Rect{0, GridCellRect(0, r).Bottom, lastCell.Right + 1, GridCellRect(0, r).Bottom + 1},
         kGridLineColour);
  for (int r = 0; r < kGridRowsShown; ++r)
    for (int c = 0; c < kGridColumnsShown; ++c)
      DrawCellOf(target, doc, decor.rows ? *decor.rows : doc.CellRows, tiles, c, r);
  if (!doc.DocumentOpen) return;

  if (decor.problems) {
    // The worst problem of each cell shown, for its mark: 0 none, 1 a warning, 2 an error.
    std::array<std::array<int, kGridColumnsShown>, kGridRowsShown> worst{};
    for (const LevelProblem& p : *decor.problems) {
      const QRgb colour = p.severity == LevelProblem::Error ? kErrorOutline : kWarningOutline;
      int column = p.column;
      if (IsInsideGrid(p.column, p.row)) {
        Outline(target, GridCellRect(p.column, p.row), colour);
      } else if (p.column == 0 && p.row >= 1 && p.row <= kGridRows) {
        // A whole row's problem marks its left border cell.
        Outline(target, GridCellRect(0, p.row), colour);
      } else {
        continue;
      }
      int& mark = worst[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(column)];
      mark = std::max(mark, p.severity == LevelProblem::Error ? 2 : 1);
    }
    for (int r = 0; r < kGridRowsShown; ++r)
      for (int c = 0; c < kGridColumnsShown; ++c)
        if (const int mark = worst[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
          DrawMark(target, GridCellRect(c, r), mark == 2 ? kErrorMark : kWarningMark);
  }
  if (decor.focused && IsInsideGrid(decor.currentColumn, decor.currentRow)) {
    QPainter painter(&target);
    QPen pen(Qt::white, 1, Qt::DotLine);
    painter.setPen(pen);
    const Rect r = GridCellRect(decor.currentColumn, decor.currentRow);
    painter.drawRect(QRect(r.Left + 3, r.Top + 3, r.Width() - 7, r.Height() - 7));
    pen.setColor(Qt::black);
    pen.setDashOffset(1);
    painter.setPen(pen);
    painter.drawRect(QRect(r.Left + 3, r.Top + 3, r.Width() - 7, r.Height() - 7));
  }
}

}  // namespace munchy::editor
