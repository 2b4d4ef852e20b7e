#pragma once
// The grid view as a screen reader reads it: a table named "Maze grid" of the 19 x 13 level cells
// (the border cells left out), each cell a GridCellAccessible whose name says its place, its
// exits, the starts and the checker's problems; the current cell is the table's selected cell and,
// while the grid has the keyboard, its focused one. Installed as Qt's accessible interface for
// every GridView by InstallGridAccessible (the grid view calls it).

#include <QAccessibleWidget>
#include <array>

#include "level/cells.h"

namespace munchy::editor::ui {

class GridView;

// Makes Qt answer every GridView with a GridAccessible; once per process, however often called.
void InstallGridAccessible();

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(GridView* grid);
  ~GridAccessible() override;

  // The table's cells, row by row: child row * 19 + column, both from 0.
  static int CellIndex(int row, int column) { return row * level::kGridColumns + column; }

  // QAccessibleInterface
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int) const override { return QString(); }
  QString rowDescription(int) const override { return QString(); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return level::kGridColumns; }
  int rowCount() const override { return level::kGridRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells read the document each time they are asked: nothing is kept to renew.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  GridView* Grid() const;

  // Each cell's interface, made when first asked for and kept by Qt's registry under its id,
  // so that a screen reader holding a cell finds the same one again.
  mutable std::array<QAccessible::Id, level::kGridColumns * level::kGridRows> cells_{};
};

}  // namespace munchy::editor::ui
