#include "editor/window/editor_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editor/document/editor_actions.h"

namespace munchy::editor::ui {

EditorMenus::EditorMenus(QMainWindow& window, EditorActions& commands) : QObject(&window), actions_(commands) {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, auto slot, QList<QKeySequence> keys = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  QMenuBar* bar = window.menuBar();
  bar->setObjectName("MenuBar");
  file_ = bar->addMenu(tr("&File"));
  file_->setObjectName("FileMenu");
  item(file_, "New", tr("&New"), [this] { actions_.New(); }, {QKeySequence::New});
  file_->addSeparator();
  item(file_, "Open", tr("&Open"), [this] { actions_.Open(); }, {QKeySequence::Open});
  item(file_, "Close", tr("&Close"), [this] { actions_.Close(); });
  file_->addSeparator();
  item(file_, "Save", tr("&Save"), [this] { actions_.Save(); }, {QKeySequence::Save});
  item(file_, "SaveAs", tr("Save &As"), [this] { actions_.SaveAs(); }, {QKeySequence("Ctrl+Shift+S")});
  file_->addSeparator();
  item(file_, "Exit", tr("E&xit"), [&window] { window.close(); }, {QKeySequence("Ctrl+Q")});

  QAction* music = bar->addAction(tr("&Select Music"));
  music->setObjectName("SelectMusic");
  connect(music, &QAction::triggered, this, [this] { actions_.SelectMusic(); });

  QMenu* image = bar->addMenu(tr("&Image"));
  image->setObjectName("ImageMenu");
  item(image, "RefreshDisplay", tr("&Refresh Display"), [this] { actions_.RefreshDisplay(); });

  QMenu* edit = bar->addMenu(tr("&Edit"));
  edit->setObjectName("EditMenu");
  QAction* undo = actions_.UndoStack().createUndoAction(edit, tr("&Undo"));
  undo->setObjectName("Undo");
  undo->setShortcuts({QKeySequence("Ctrl+Z")});
  QAction* redo = actions_.UndoStack().createRedoAction(edit, tr("&Redo"));
  redo->setObjectName("Redo");
  redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  // A drag still held ends first, so that Undo takes back that stroke and Redo never finds a
  // stroke pushed after it.
  undo->disconnect(&actions_.UndoStack());
  redo->disconnect(&actions_.UndoStack());
  connect(undo, &QAction::triggered, this, [this] {
    actions_.EndStroke();
    actions_.UndoStack().undo();
  });
  connect(redo, &QAction::triggered, this, [this] {
    actions_.EndStroke();
    actions_.UndoStack().redo();
  });
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* level = bar->addMenu(tr("&Level"));
  level->setObjectName("LevelMenu");
  item(level, "CheckLevel", tr("&Check Level"), [this] { actions_.CheckLevelAction(); }, {QKeySequence("F7")});
  item(level, "PictureFromGrid", tr("Picture from &Grid..."), [this] { actions_.PictureFromGrid(); });
  item(level, "GenerateMaze", tr("Generate &Maze..."), [this] { actions_.GenerateMazeGrid(); });
  item(level, "PlayLevel", tr("&Play Level"), [this] { actions_.PlayLevel(); }, {QKeySequence("F5")});

  // Last on the bar, so that the menus before it keep their places.
  QMenu* view = bar->addMenu(tr("&View"));
  view->setObjectName("ViewMenu");
  setPanelItem_ = view->addAction(tr("Level &Set Panel"));
  setPanelItem_->setObjectName("ShowSetPanel");
  setPanelItem_->setCheckable(true);
  setPanelItem_->setChecked(true);
}

// The recent pictures follow Exit, so the fixed items keep their places.
void EditorMenus::ShowRecent(const QStringList& pictures) {
  for (QAction* action : recentActions_) {
    file_->removeAction(action);
    action->deleteLater();
  }
  recentActions_.clear();
  if (!recentSeparator_) recentSeparator_ = file_->addSeparator();
  recentSeparator_->setVisible(!pictures.isEmpty());
  for (int i = 0; i < pictures.size(); ++i) {
    const QString path = pictures[i];
    // An "&" in a folder's name is shown as it is, not taken for the item's letter.
    QString shown = QString(path).replace('&', "&&");
    // A path reads left to right in a menu laid out right to left too: isolated, so that its
    // leading "/" stays at its start instead of going to its other end.
    if (file_->layoutDirection() == Qt::RightToLeft) shown = QChar(0x2066) + shown + QChar(0x2069);
    QAction* action = file_->addAction(QString("&%1 %2").arg(i + 1).arg(shown));
    action->setObjectName(QString("Recent%1").arg(i + 1));
    connect(action, &QAction::triggered, this, [this, path] { actions_.OpenPath(path.toStdString()); });
    recentActions_.append(action);
  }
}

}  // namespace munchy::editor::ui
