#include "game/window/ok_only_dialog.h"

#include <QCloseEvent>

namespace munchy::game::ui {

void OkOnlyDialog::closeEvent(QCloseEvent* event) {
  // A hidden box may close; a shown one waits for OK.
  if (isVisible())
    event->ignore();
  else
    event->accept();
}

}  // namespace munchy::game::ui
