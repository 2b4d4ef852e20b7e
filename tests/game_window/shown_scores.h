#pragma once
// What a High Scores dialog shows, read off its labels as a player sees them: the text of a cell
// of its table and the row marked as the newest score. For the window tests of the table.

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QString>

namespace munchy::test {

// The text shown at (row, column) of the dialog's table, row 0 the heading; "" where nothing is.
inline QString ShownScoreCell(const QDialog& dialog, int row, int column) {
  const auto* grid = dialog.findChild<QGridLayout*>();
  QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
  const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label ? label->text() : QString();
}

// The row (from 1) shown as the newest score: its last cell holds the mark and its name is drawn
// bold. 0 when no row is; -1 when a row is marked one way and not the other.
inline int ShownNewestRow(const QDialog& dialog) {
  const auto* grid = dialog.findChild<QGridLayout*>();
  if (!grid) return 0;
  int found = 0;
  for (int row = 1; row < grid->rowCount(); ++row) {
    QLayoutItem* name = grid->itemAtPosition(row, 1);
    const auto* label = name ? qobject_cast<QLabel*>(name->widget()) : nullptr;
    const bool bold = label && label->font().bold();
    const bool marked = !ShownScoreCell(dialog, row, grid->columnCount() - 1).isEmpty();
    if (bold != marked) return -1;
    if (marked) found = found == 0 ? row : -1;
  }
  return found;
}

}  // namespace munchy::test
