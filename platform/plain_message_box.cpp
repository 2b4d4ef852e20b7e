/*
 * Shows a modal box with its text format fixed beforehand and turns the clicked button into its
 * standard value.
 */
#include "platform/plain_message_box.h"

namespace munchy::platform {

QMessageBox::StandardButton ShowPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setTextFormat(Qt::PlainText);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // With -1 no button was chosen; the caller gets Cancel even when buttons lacks it.
  if (box.exec() == -1) return QMessageBox::Cancel;
  return box.standardButton(box.clickedButton());
}

}  // namespace munchy::platform
