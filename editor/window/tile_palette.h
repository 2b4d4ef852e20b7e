#pragma once
// The editor's tile palette: sixteen buttons on the tool panel, one per cell code, one checked at a
// time; a click chooses the code the Paint tool paints (the document's CurrentTool) and goes back
// to the Paint tool. The buttons and their glyphs grow with the editor's zoom, each glyph pixel a
// square of pixels. From the keyboard the palette is one stop of Tab (the checked button), the
// cursor keys move among its buttons and Space or Return picks one; each button is named by what
// it paints ("Up and right") for a screen reader. Built by the editor window.

#include <QObject>
#include <QPixmap>
#include <array>
#include <vector>

class QButtonGroup;
class QToolButton;
class QWidget;

namespace munchy::editor {
class TileSet;
}  // namespace munchy::editor

namespace munchy::editor::ui {

// Two columns of eight buttons: codes 0 to 7 on the left, 8 to F on the right.
class TilePalette : public QObject {
  Q_OBJECT

 public:
  // The buttons go on panel, each showing its tile's palette glyph, or its code's digit when
  // that picture is missing. Code 0's button starts checked.
  TilePalette(QWidget* panel, const TileSet& tiles);

  // Checks the button of the tool code, as when the tool changed by other means than a click.
  void ShowTool(char code);
  // Picks the tool code ("0" to "F") as a click on its button does.
  void Pick(char code);
  // The buttons in the order Tab meets them, for the window's tab order.
  std::vector<QWidget*> FocusChain() const;
  // Places and sizes the buttons and glyphs factor times larger (1 to 3), as laid out at 1x.
  void SetZoom(int factor);

 signals:
  void ToolChosen(char code);

 protected:
  // The buttons' keys: the cursor keys, Return and Enter, and the focus leaving the palette.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The one button Tab stops at; the others take no focus from it.
  void SetTabStop(int index);
  int ButtonIndex(const QObject* object) const;

  QButtonGroup* group_ = nullptr;
  int tabStop_ = 0;
  std::array<QToolButton*, 16> buttons_{};
  std::array<QPixmap, 16> glyphs_{};  // null where the picture is missing
};

}  // namespace munchy::editor::ui
