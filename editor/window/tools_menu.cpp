#include "editor/window/tools_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "editor/document/drawing_session.h"
#include "editor/window/grid_view.h"
#include "editor/window/tile_palette.h"

namespace munchy::editor::ui {

ToolsMenu::ToolsMenu(QMainWindow& window, DrawingSession& session, GridView& grid, TilePalette& palette)
    : QObject(&window), session_(session), grid_(grid) {
  QMenu* menu = window.menuBar()->addMenu("&Tools");
  menu->setObjectName("ToolsMenu");
  // The items' tooltips say how each tool is used from the pointer and from the keys.
  menu->setToolTipsVisible(true);
  // The tool buttons over the palette and the grid: the menu's own actions, so that a button and
  // its item are one state. Fixed in place, and never hidden by the window's context menu.
  auto* bar = new QToolBar("Tools", &window);
  bar->setObjectName("ToolButtons");
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  bar->toggleViewAction()->setEnabled(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  window.addToolBar(Qt::TopToolBarArea, bar);
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  struct Item {
    DrawingTool tool;
    const char* caption;
    const char* button;  // the tool button's caption
    const char* name;
    const char* key;
    const char* tip;
  };
  const Item items[] = {
      {DrawingTool::Paint, "&Paint Tiles", "Tiles", "PaintTool", "B",
       "Paint Tiles (B): click or drag to paint the palette's tile; the cursor keys paint as they move"},
      {DrawingTool::Path, "Pa&th", "Path", "PathTool", "P",
       "Path (P): drag to draw a corridor; the cursor keys draw it from the current cell"},
      {DrawingTool::Wall, "&Wall", "Wall", "WallTool", "W",
       "Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current cell"},
      {DrawingTool::Erase, "&Erase", "Erase", "EraseTool", "E",
       "Erase (E): drag to empty cells; the cursor keys erase as they move"},
      {DrawingTool::Room, "&Room", "Room", "RoomTool", "R",
       "Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)"},
      {DrawingTool::Select, "Se&lect", "Select", "SelectTool", "S",
       "Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)"},
  };
  for (const Item& item : items) {
    QAction* action = menu->addAction(item.caption);
    action->setObjectName(item.name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(item.key));
    action->setIconText(item.button);
    action->setToolTip(item.tip);
    group->addAction(action);
    toolActions_[item.tool] = action;
    const DrawingTool tool = item.tool;
    connect(action, &QAction::triggered, this, [this, tool] { Choose(tool); });
  }
  // The buttons in the order they are used most, the palette's own painting last.
  for (DrawingTool tool : {DrawingTool::Path, DrawingTool::Wall, DrawingTool::Erase, DrawingTool::Room,
                           DrawingTool::Select, DrawingTool::Paint})
    bar->addAction(toolActions_[tool]);
  menu->addSeparator();
  QAction* symmetric = menu->addAction("S&ymmetric Drawing");
  symmetric->setObjectName("SymmetricDrawing");
  symmetric->setCheckable(true);
  symmetric->setShortcut(QKeySequence("M"));
  symmetric->setIconText("Symmetric");
  symmetric->setToolTip("Symmetric Drawing (M): every stroke mirrored left to right as well");
  connect(symmetric, &QAction::toggled, this, [this](bool on) { session_.SetSymmetric(on); });
  bar->addSeparator();
  bar->addAction(symmetric);
  // The buttons' object names follow their actions', for the tests and the end-to-end scripts.
  for (QAction* action : bar->actions())
    if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator())
      button->setObjectName(action->objectName() + "Button");

  menu->addSeparator();
  struct SelectionItem {
    const char* caption;
    const char* name;
    QKeySequence key;
    std::function<void()> run;
    const char* tip = nullptr;
  };
  const SelectionItem selectionItems[] = {
      {"&Copy", "CopySelection", QKeySequence::Copy, [this] { session_.Copy(); }},
      {"C&ut", "CutSelection", QKeySequence::Cut, [this] { session_.Cut(); }},
      {"P&aste", "PasteSelection", QKeySequence::Paste,
       [this] {
         if (grid_.ArmPaste()) ShowTool();
       },
       "Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the cursor keys "
       "move it a cell at a time, Escape drops it"},
      {"&Delete", "DeleteSelection", QKeySequence::Delete, [this] { session_.Delete(); }},
      {"&Mirror Left-Right", "MirrorLeftRight", QKeySequence("Shift+H"), [this] { session_.MirrorLeftRight(); }},
      {"Mirror T&op-Bottom", "MirrorTopBottom", QKeySequence("Shift+V"), [this] { session_.MirrorTopBottom(); }},
  };
  for (const SelectionItem& c : selectionItems) {
    QAction* action = menu->addAction(c.caption);
    action->setObjectName(c.name);
    action->setShortcut(c.key);
    if (c.tip) action->setToolTip(c.tip);
    connect(action, &QAction::triggered, this, [this, run = c.run] {
      run();
      grid_.update();
    });
  }
  // A tile chosen on the palette is painted with: back to Paint.
  connect(&palette, &TilePalette::ToolChosen, this, [this] { Choose(DrawingTool::Paint); });
  ShowTool();
}

void ToolsMenu::Choose(DrawingTool tool) {
  grid_.CancelDrag();
  session_.SetTool(tool);
  ShowTool();
  grid_.update();
}

void ToolsMenu::ShowTool() {
  if (QAction* action = toolActions_[session_.Tool()]; action && !action->isChecked()) action->setChecked(true);
}

}  // namespace munchy::editor::ui
