#pragma once
// Drawing the editor's grid (picture, tiles, start marker, bad cells, reported cells outlined in
// their severity's colour and marked "!" or "?", current cell) and its cell geometry. Used by the
// grid view, the pixel tests and the benchmarks.

#include <QImage>
#include <vector>

#include "editor/document/editor_document.h"
#include "editor/document/tile_set.h"
#include "level/checker.h"

namespace munchy::editor {

// The picture shows 1:1 under 21 x 15 cells: 15-pixel border cells round 31-pixel inner cells,
// with a 1-pixel line after each.
constexpr int kGridColumnsShown = 21;
constexpr int kGridRowsShown = 15;
constexpr int kGridWidth = 649;
constexpr int kGridHeight = 457;
constexpr int kBorderSize = 15;
constexpr int kInnerCellSize = 31;

// Pixel rectangle of grid cell (column 0..20, row 0..14), the line after it excluded.
platform::Rect GridCellRect(int column, int row);
// The grid cell under pixel (x, y), or false on a line or outside the cells.
bool GridCellAt(int x, int y, int& column, int& row);

struct GridDecor {
  const std::vector<level::LevelProblem>* problems = nullptr;  // outlined cells
  int currentColumn = 0, currentRow = 0;                       // 0 when there is none shown
  bool focused = false;
  const level::LevelRows* rows = nullptr;  // shown instead of the document's (a paste in flight)
};

// Draws the whole grid (kGridWidth x kGridHeight, RGB32) as the document and tiles show it.
void RenderGrid(QImage& target, const EditorDocument& doc, const TileSet& tiles, const GridDecor& decor);

// Draws one cell: the picture under it, its tile, the marker; no decoration.
void DrawGridCell(QImage& target, const EditorDocument& doc, const TileSet& tiles, int column, int row);

// Colours the grid uses where no picture shows.
constexpr QRgb kGridWindowColour = 0xFFFFFFFFu;
constexpr QRgb kGridLineColour = 0xFFC0C0C0u;
constexpr QRgb kErrorOutline = 0xFFFF2020u;
constexpr QRgb kWarningOutline = 0xFFFFB000u;
constexpr QRgb kBadCellColour = 0xFFFF00FFu;
// The mark in an outlined cell's corner ("!" an error, "?" a warning): its ink and its box.
constexpr QRgb kMarkInk = 0xFF000000u;
constexpr QRgb kMarkPaper = 0xFFFFFFFFu;

}  // namespace munchy::editor
