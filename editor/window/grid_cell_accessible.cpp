/*
 * Each cell stores only its place and a guarded pointer to the grid, and asks the grid afresh for
 * its name, area and state. A screen reader may hold a cell after the grid is destroyed; the
 * pointer is null by then, and each method that uses it checks first.
 */
#include "editor/window/grid_cell_accessible.h"

#include <QWidget>

#include "editor/window/grid_view.h"

namespace munchy::editor::ui {

GridCellAccessible::GridCellAccessible(GridView* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

QWindow* GridCellAccessible::window() const { return grid_ ? grid_->window()->windowHandle() : nullptr; }

QAccessibleInterface* GridCellAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QString GridCellAccessible::text(QAccessible::Text t) const {
  if (!grid_ || t != QAccessible::Name) return QString();
  // The grid counts its border as 0, so table cell (0, 0) is the grid's column 1, row 1.
  return grid_->CellName(column_ + 1, row_ + 1);
}

QRect GridCellAccessible::rect() const {
  if (!grid_) return QRect();
  const QRect shown = grid_->CellArea(column_ + 1, row_ + 1);
  return QRect(grid_->mapToGlobal(shown.topLeft()), shown.size());
}

bool GridCellAccessible::isSelected() const {
  // With the grid gone, -1 matches no cell, as the table's cells compare from 1 up.
  const GridCell at = grid_ ? grid_->CurrentCell() : GridCell{-1, -1};
  return at.column == column_ + 1 && at.row == row_ + 1;
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State s;
  if (!grid_) {
    // Returned early, since the flags below read the grid.
    s.invalid = true;
    return s;
  }
  s.selectable = true;
  s.focusable = true;
  s.selected = isSelected();
  s.focused = s.selected && grid_->hasFocus();
  s.disabled = !grid_->isEnabled();
  s.invisible = !grid_->isVisible();
  return s;
}

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

}  // namespace munchy::editor::ui
