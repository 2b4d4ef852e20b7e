#pragma once
// The editor's Tools menu and its tool buttons: the drawing tools (Paint with the palette's tile,
// Path, Wall, Erase, Room, Select), each with a key of its own and a tooltip saying how it is used
// from the pointer and the keys, symmetric drawing, and the selection's Copy, Cut, Paste and Delete
// and the mirrors. The tools' buttons (ToolButtons, in the menu bar's corner, laid out at each zoom
// by ZoomMenu) hold the menu's own actions, so the two never disagree. Choosing a tile on the
// palette goes back to Paint. Built by the editor window over its DrawingSession.

#include <QObject>
#include <map>
#include <string>

class QAction;
class QMainWindow;

namespace munchy::editor {
class DrawingSession;
enum class DrawingTool;
}  // namespace munchy::editor

namespace munchy::editor::ui {

class GridView;
class TilePalette;
class ToolButtons;

class ToolsMenu : public QObject {
  Q_OBJECT

 public:
  // iconDir (ending in "/") holds the buttons' pictures.
  ToolsMenu(QMainWindow& window, DrawingSession& session, GridView& grid, TilePalette& palette,
            const std::string& iconDir);

  // Marks the tool the session holds as chosen.
  void ShowTool();

 private:
  void Choose(DrawingTool tool);

  DrawingSession& session_;
  GridView& grid_;
  ToolButtons* buttons_ = nullptr;
  std::map<DrawingTool, QAction*> toolActions_;
};

}  // namespace munchy::editor::ui
