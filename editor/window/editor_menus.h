#pragma once
// The editor's menu bar: File (with the recent pictures after Exit), Select Music, Image, Edit
// (undo and redo), Level and View (the set panel shown or hidden), each item running its command.
// Built by the editor window.

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMainWindow;
class QMenu;

namespace munchy::editor {
class EditorActions;
}  // namespace munchy::editor

namespace munchy::editor::ui {

class EditorMenus : public QObject {
  Q_OBJECT

 public:
  // Fills window's menu bar; Exit closes the window.
  EditorMenus(QMainWindow& window, EditorActions& commands);

  // Lists the recent pictures after Exit, newest first, each opening its level.
  void ShowRecent(const QStringList& pictures);
  // View > Level Set Panel: checked while the panel is wanted; the window follows its toggles.
  QAction* SetPanelItem() const { return setPanelItem_; }

 private:
  EditorActions& actions_;
  QMenu* file_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  QAction* setPanelItem_ = nullptr;
  QList<QAction*> recentActions_;
};

}  // namespace munchy::editor::ui
