/*
 * Qt asks the installed factory for a widget's interface and gets a GridAccessible for a GridView.
 * Its child, point, focus and selection lookups all end in cellAt, the one place that makes cell
 * interfaces, so a cell keeps a single identity whichever way it is reached. The table counts rows
 * and columns from 0, while the grid view counts its border as 0 and the level's cells from 1; the
 * lookups convert between the two.
 */
#include "editor/window/grid_accessible.h"

#include <QCoreApplication>

#include "editor/window/grid_cell_accessible.h"
#include "editor/window/grid_view.h"

using namespace munchy::level;

namespace munchy::editor::ui {

namespace {

// Qt offers class names as keys; a null answer leaves the object to other factories. The widget
// check comes before the cast, which checks nothing itself.
QAccessibleInterface* GridFactory(const QString& key, QObject* object) {
  if (key == QLatin1String(GridView::staticMetaObject.className()) && object && object->isWidgetType())
    return new GridAccessible(static_cast<GridView*>(object));
  return nullptr;
}

}  // namespace

void InstallGridAccessible() {
  // A local static is initialised once, so later calls install nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
}

GridAccessible::GridAccessible(GridView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

// The registry owns the cells, so they are deleted through it; an id of 0 marks a cell nobody
// asked for.
GridAccessible::~GridAccessible() {
  for (const QAccessible::Id id : cells_)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

GridView* GridAccessible::Grid() const { return static_cast<GridView*>(widget()); }

// A name or description set on the widget itself wins over the built-in words.
QString GridAccessible::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  if (!own.isEmpty()) return own;
  if (t == QAccessible::Name) return QCoreApplication::translate("GridAccessible", "Maze grid");
  if (t == QAccessible::Description)
    return QCoreApplication::translate("GridAccessible",
                                       "19 columns by 13 rows. The cursor keys move the current cell and paint it; "
                                       "0 to 9 and A to F choose the tile to paint.");
  return own;
}

int GridAccessible::childCount() const { return kGridColumns * kGridRows; }

QAccessibleInterface* GridAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Row by row: index 20 gives row 1, column 1, since 20 = 1 * 19 + 1.
  return cellAt(index / kGridColumns, index % kGridColumns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Only the table's own cells are its children.
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == child) return static_cast<int>(i);
  return -1;
}

// Takes a screen point. The loops start at 1 to pass over the border, so a point there gives null.
QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
  GridView* grid = Grid();
  const QPoint at = grid->mapFromGlobal(QPoint(x, y));
  for (int row = 1; row <= kGridRows; ++row)
    for (int column = 1; column <= kGridColumns; ++column)
      if (grid->CellArea(column, row).contains(at)) return cellAt(row - 1, column - 1);
  return nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const {
  const GridView* grid = Grid();
  const GridCell at = grid->CurrentCell();
  if (!grid->hasFocus() || !IsInsideGrid(at.column, at.row)) return nullptr;
  return cellAt(at.row - 1, at.column - 1);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The table interface is a second base class at its own address, so the cast must come before
  // the pointer turns into void*.
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= kGridRows || column < 0 || column >= kGridColumns) return nullptr;
  // A reference into the array, so the id registered below is kept: row 2, column 3 uses slot 2 *
  // 19 + 3 = 41.
  QAccessible::Id& id = cells_[static_cast<std::size_t>(CellIndex(row, column))];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new GridCellAccessible(Grid(), row, column));
  return QAccessible::accessibleInterface(id);
}

int GridAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Holds one cell, or none while the current cell is outside the level's cells.
QList<QAccessibleInterface*> GridAccessible::selectedCells() const {
  const GridCell at = Grid()->CurrentCell();
  if (!IsInsideGrid(at.column, at.row)) return {};
  return {cellAt(at.row - 1, at.column - 1)};
}

}  // namespace munchy::editor::ui
