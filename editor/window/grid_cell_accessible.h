#pragma once
// One cell of the grid view's accessible table (GridAccessible): its name in words
// (CellInWords), its place on the screen at the grid's zoom, selected where the current cell is
// and focused there while the grid has the keyboard. Made by GridAccessible.

#include <QAccessible>
#include <QPointer>

namespace munchy::editor::ui {

class GridView;

class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // row and column from 0, as the table counts them.
  GridCellAccessible(GridView* grid, int row, int column);

  // QAccessibleInterface
  bool isValid() const override { return !grid_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QPointer<GridView> grid_;
  int row_, column_;
};

}  // namespace munchy::editor::ui
