/*
 * Fills the Tools menu from two local tables and passes each choice on to the drawing session. The
 * session holds the current tool, and the menu's check marks follow it through ShowTool. Tool
 * items and palette clicks both go through Choose, while the selection items call the session
 * directly and then repaint the grid.
 */
#include "editor/window/tools_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "editor/document/drawing_session.h"
#include "editor/window/grid_view.h"
#include "editor/window/tile_palette.h"

namespace munchy::editor::ui {

ToolsMenu::ToolsMenu(QMainWindow& window, DrawingSession& session, GridView& grid, TilePalette& palette)
    : QObject(&window), session_(session), grid_(grid) {
  QMenu* menu = window.menuBar()->addMenu("&Tools");
  menu->setObjectName("ToolsMenu");
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  struct Item {
    DrawingTool tool;
    const char* caption;
    const char* name;
    const char* key;
  };
  const Item items[] = {
      {DrawingTool::Paint, "&Paint Tiles", "PaintTool", "B"}, {DrawingTool::Path, "Pa&th", "PathTool", "P"},
      {DrawingTool::Wall, "&Wall", "WallTool", "W"},          {DrawingTool::Erase, "&Erase", "EraseTool", "E"},
      {DrawingTool::Room, "&Room", "RoomTool", "R"},          {DrawingTool::Select, "Se&lect", "SelectTool", "S"},
  };
  for (const Item& item : items) {
    QAction* action = menu->addAction(item.caption);
    action->setObjectName(item.name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(item.key));
    group->addAction(action);
    toolActions_[item.tool] = action;
    // Copied for the lambda: item refers to the local table, which is gone once the constructor
    // returns.
    const DrawingTool tool = item.tool;
    connect(action, &QAction::triggered, this, [this, tool] { Choose(tool); });
  }
  menu->addSeparator();
  QAction* symmetric = menu->addAction("S&ymmetric Drawing");
  symmetric->setObjectName("SymmetricDrawing");
  symmetric->setCheckable(true);
  symmetric->setShortcut(QKeySequence("M"));
  // toggled carries the new state, so a click and the M key both hand the session on or off.
  connect(symmetric, &QAction::toggled, this, [this](bool on) { session_.SetSymmetric(on); });

  menu->addSeparator();
  struct SelectionItem {
    const char* caption;
    const char* name;
    QKeySequence key;
    std::function<void()> run;
  };
  const SelectionItem selectionItems[] = {
      {"&Copy", "CopySelection", QKeySequence::Copy, [this] { session_.Copy(); }},
      {"C&ut", "CutSelection", QKeySequence::Cut, [this] { session_.Cut(); }},
      {"P&aste", "PasteSelection", QKeySequence::Paste,
       [this] {
         // Only an armed paste moves the check mark, which is read back from the session.
         if (session_.ArmPaste()) ShowTool();
       }},
      {"&Delete", "DeleteSelection", QKeySequence::Delete, [this] { session_.Delete(); }},
      {"&Mirror Left-Right", "MirrorLeftRight", QKeySequence("Shift+H"), [this] { session_.MirrorLeftRight(); }},
      {"Mirror T&op-Bottom", "MirrorTopBottom", QKeySequence("Shift+V"), [this] { session_.MirrorTopBottom(); }},
  };
  for (const SelectionItem& c : selectionItems) {
    QAction* action = menu->addAction(c.caption);
    action->setObjectName(c.name);
    action->setShortcut(c.key);
    // run is copied into the lambda because the table it comes from ends with the constructor. The
    // repaint follows every command, even one that changed nothing.
    connect(action, &QAction::triggered, this, [this, run = c.run] {
      run();
      grid_.update();
    });
  }
  // A tile chosen on the palette is painted with: back to Paint.
  connect(&palette, &TilePalette::ToolChosen, this, [this] { Choose(DrawingTool::Paint); });
  // Needs toolActions_ filled, and checks the item of the tool the session already holds.
  ShowTool();
}

void ToolsMenu::Choose(DrawingTool tool) {
  // The drag is cancelled first, while the session still has the tool it was begun with.
  grid_.CancelDrag();
  session_.SetTool(tool);
  ShowTool();
  grid_.update();
}

void ToolsMenu::ShowTool() {
  // A tool without an item gives a null entry here and leaves the marks alone. setChecked does not
  // emit triggered, so this cannot call Choose again.
  if (QAction* action = toolActions_[session_.Tool()]; action && !action->isChecked()) action->setChecked(true);
}

}  // namespace munchy::editor::ui
