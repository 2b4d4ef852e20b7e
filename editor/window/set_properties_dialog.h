#pragma once
// The Set Properties dialog: the set's name, author and one line of text. Opened by the editor
// window for the set commands.

#include <QDialog>

#include "level/level_set.h"

class QLineEdit;
class QPushButton;

namespace munchy::editor::ui {

class SetPropertiesDialog : public QDialog {
  Q_OBJECT

 public:
  SetPropertiesDialog(const level::SetDescription& now, QWidget* parent);
  // What the fields hold; OK is offered only while the name is not empty.
  level::SetDescription Description() const;

 private:
  QLineEdit* name_ = nullptr;
  QLineEdit* author_ = nullptr;
  QLineEdit* text_ = nullptr;
};

}  // namespace munchy::editor::ui
