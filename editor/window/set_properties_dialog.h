#pragma once
// The Set Properties dialog: the set's name, author and one line of text, held as they are typed
// to what the set's description file can hold for a reader (level::FitsSetDescriptionFile).
// Opened by the editor window for the set commands.

#include <QDialog>

#include "level/set_folder.h"

class QLabel;
class QLineEdit;

namespace munchy::editor::ui {

class SetPropertiesDialog : public QDialog {
  Q_OBJECT

 public:
  SetPropertiesDialog(const level::SetDescription& now, QWidget* parent);
  // What the fields hold; OK is offered only while the name is not empty.
  level::SetDescription Description() const;

 private:
  // How much of the file the fields fill, under them.
  void ShowRoom();

  QLineEdit* name_ = nullptr;
  QLineEdit* author_ = nullptr;
  QLineEdit* text_ = nullptr;
  QLabel* room_ = nullptr;
};

}  // namespace munchy::editor::ui
