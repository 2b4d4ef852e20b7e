/*
 * Builds the Tools menu from two tables, one of drawing tools and one of selection commands, and
 * puts the tools and symmetric drawing in the menu bar's corner as buttons on the same actions.
 * The session holds the tool in use; the check marks only follow it. A tool's item, its key, its
 * button or a click on the palette ends in Choose, which tells the session and then has ShowTool
 * read the tool back and mark its action. The selection commands go to the session or the grid,
 * and the grid is repainted after them.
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
#include "editor/window/tool_buttons.h"

namespace munchy::editor::ui {

ToolsMenu::ToolsMenu(QMainWindow& window, DrawingSession& session, GridView& grid, TilePalette& palette,
                     const std::string& iconDir)
    : QObject(&window), session_(session), grid_(grid) {
  QMenu* menu = window.menuBar()->addMenu(tr("&Tools"));
  menu->setObjectName("ToolsMenu");
  // The items' tooltips say how each tool is used from the pointer and from the keys.
  menu->setToolTipsVisible(true);
  // The tool buttons in the menu bar's corner: the menu's own actions, so that a button and its
  // item are one state.
  buttons_ = new ToolButtons(*window.menuBar(), iconDir);
  // Exclusive, so that checking one tool's action unchecks the one before; ShowTool relies on this
  // and unchecks nothing itself.
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  struct Item {
    DrawingTool tool;
    const char* caption;
    const char* name;
    const char* key;
    const char* tip;
    const char* icon;    // the button's picture, in the icon folder
    const char* button;  // the button's accessible name
  };
  // QT_TR_NOOP only marks these texts for translation; tr() looks them up where the table is read,
  // so a text without the mark would not be collected for the translators.
  const Item items[] = {
      {DrawingTool::Paint, QT_TR_NOOP("&Paint Tiles"), "PaintTool", "T",
       QT_TR_NOOP("Paint Tiles (T): click or drag to paint the palette's tile; the cursor keys paint as they move"),
       "paint.png", QT_TR_NOOP("Paint Tiles")},
      {DrawingTool::Path, QT_TR_NOOP("Pa&th"), "PathTool", "P",
       QT_TR_NOOP("Path (P): drag to draw a corridor; the cursor keys draw it from the current cell"), "path.png",
       QT_TR_NOOP("Path")},
      {DrawingTool::Wall, QT_TR_NOOP("&Wall"), "WallTool", "W",
       QT_TR_NOOP("Wall (W): drag along the sides of cells to wall them; Shift+arrow walls that side of the current "
                  "cell"),
       "wall.png", QT_TR_NOOP("Wall")},
      {DrawingTool::Erase, QT_TR_NOOP("&Erase"), "EraseTool", "X",
       QT_TR_NOOP("Erase (X): drag to empty cells; the cursor keys erase as they move"), "erase.png",
       QT_TR_NOOP("Erase")},
      {DrawingTool::Room, QT_TR_NOOP("&Room"), "RoomTool", "R",
       QT_TR_NOOP("Room (R): drag a rectangle; or Shift+arrows from the current cell, then Return (Escape drops it)"),
       "room.png", QT_TR_NOOP("Room")},
      {DrawingTool::Select, QT_TR_NOOP("Se&lect"), "SelectTool", "S",
       QT_TR_NOOP("Select (S): drag a rectangle; or Shift+arrows from the current cell (Escape drops it)"),
       "select.png", QT_TR_NOOP("Select")},
  };
  for (const Item& item : items) {
    QAction* action = menu->addAction(tr(item.caption));
    action->setObjectName(item.name);
    action->setCheckable(true);
    action->setShortcut(QKeySequence(item.key));
    action->setToolTip(tr(item.tip));
    group->addAction(action);
    toolActions_[item.tool] = action;
    const DrawingTool tool = item.tool;
    // Connected to triggered, not toggled: setChecked in ShowTool emits toggled alone, so marking
    // a tool does not lead back into Choose. The tool is captured by value, as the table is gone
    // once the constructor returns.
    connect(action, &QAction::triggered, this, [this, tool] { Choose(tool); });
  }
  // The buttons in the order they are used most, Paint (the palette's tile) last.
  for (DrawingTool tool : {DrawingTool::Path, DrawingTool::Wall, DrawingTool::Erase, DrawingTool::Room,
                           DrawingTool::Select, DrawingTool::Paint}) {
    // Needs the actions finished by the loop above: Add names the button after its action
    // ("PathTool" gives "PathToolButton") and, where the picture cannot be read, draws the first
    // letter of the action's shortcut.
    for (const Item& item : items)
      if (item.tool == tool) buttons_->Add(toolActions_[tool], item.icon, tr(item.button));
  }
  menu->addSeparator();
  QAction* symmetric = menu->addAction(tr("S&ymmetric Drawing"));
  symmetric->setObjectName("SymmetricDrawing");
  symmetric->setCheckable(true);
  symmetric->setShortcut(QKeySequence("M"));
  symmetric->setToolTip(tr("Symmetric Drawing (M): every stroke mirrored left to right as well"));
  // Here toggled is right: the session hears of each change of the mark, whether a click, the key
  // or a setChecked made it.
  connect(symmetric, &QAction::toggled, this, [this](bool on) { session_.SetSymmetric(on); });
  buttons_->AddGap();
  buttons_->Add(symmetric, "symmetric.png", tr("Symmetric Drawing"));

  menu->addSeparator();
  struct SelectionItem {
    const char* caption;
    const char* name;
    QKeySequence key;
    std::function<void()> run;
    const char* tip = nullptr;
  };
  const SelectionItem selectionItems[] = {
      {QT_TR_NOOP("&Copy"), "CopySelection", QKeySequence::Copy, [this] { session_.Copy(); }},
      {QT_TR_NOOP("C&ut"), "CutSelection", QKeySequence::Cut, [this] { session_.Cut(); }},
      {QT_TR_NOOP("P&aste"), "PasteSelection", QKeySequence::Paste,
       [this] {
         // When the paste is armed the mark is taken from the session again; when ArmPaste returns
         // false it stays as it was.
         if (grid_.ArmPaste()) ShowTool();
       },
       QT_TR_NOOP("Paste (Ctrl+V): the copied block follows the pointer; a click or Return puts it down, the "
                  "cursor keys move it a cell at a time, Escape drops it")},
      {QT_TR_NOOP("&Delete"), "DeleteSelection", QKeySequence::Delete, [this] { session_.Delete(); }},
      {QT_TR_NOOP("&Mirror Left-Right"), "MirrorLeftRight", QKeySequence("Shift+H"),
       [this] { session_.MirrorLeftRight(); }},
      {QT_TR_NOOP("Mirror T&op-Bottom"), "MirrorTopBottom", QKeySequence("Shift+V"),
       [this] { session_.MirrorTopBottom(); }},
  };
  for (const SelectionItem& c : selectionItems) {
    QAction* action = menu->addAction(tr(c.caption));
    action->setObjectName(c.name);
    action->setShortcut(c.key);
    if (c.tip) action->setToolTip(tr(c.tip));
    // Each handler keeps its own copy of run, because the table it comes from is local to the
    // constructor.
    connect(action, &QAction::triggered, this, [this, run = c.run] {
      run();
      grid_.update();
    });
  }
  // A tile chosen on the palette is painted with: back to Paint.
  connect(&palette, &TilePalette::ToolChosen, this, [this] { Choose(DrawingTool::Paint); });
  // No tool's action is checked until here; this marks the one the session starts with.
  ShowTool();
}

void ToolsMenu::Choose(DrawingTool tool) {
  grid_.CancelDrag();
  session_.SetTool(tool);
  ShowTool();
  grid_.update();
}

void ToolsMenu::ShowTool() {
  // Looking up a tool that has no action adds a null entry to the map, hence the test before the
  // action is used.
  if (QAction* action = toolActions_[session_.Tool()]; action && !action->isChecked()) action->setChecked(true);
}

}  // namespace munchy::editor::ui
