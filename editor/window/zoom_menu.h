#pragma once
// The View menu's Zoom 1x, 2x and 3x for high-density screens: the grid with its picture and
// tiles, the tile palette, the tool panel, the tool buttons and the set panel drawn at a whole
// factor (each pixel a square of pixels, never blurred), the window growing with them. The
// choice is kept in the editor's settings; a factor whose window the screen's available area
// cannot hold is disabled, and a remembered one falls back to the largest that fits (the set
// panel is not counted: the window hides it where the screen has no room for it). Built by the
// editor window.

#include <QObject>
#include <QRect>
#include <array>
#include <functional>

#include "editor/window/editor_settings.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace munchy::editor::ui {

class GridView;
class TilePalette;

class ZoomMenu : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxZoom = 3;

  // Adds the items to the View menu (made, last on the bar, if there is none yet) and applies
  // the remembered factor. client holds panel (the tool panel) and the grid; area gives the part
  // of the window's screen it may take (empty with no screen).
  ZoomMenu(QMainWindow& window, QWidget& client, QWidget& panel, GridView& grid, TilePalette& palette,
           std::function<QRect()> area);

  int Zoom() const { return zoom_; }
  // Lays the window out at factor, as choosing its item does, but remembers nothing.
  void Apply(int factor);
  // True when the window at factor, its frame included, fits the screen's available area.
  bool Fits(int factor) const;

 signals:
  // The window was laid out at factor (the set panel has another width now).
  void Applied(int factor);

 protected:
  // Once the window shows, its real frame is known and its screen can change: the factor is
  // weighed again then. (The window itself keeps its place on the screen as it grows.)
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The remembered factor, or the largest below it that fits the screen now.
  void FitRemembered();
  // Enables the factors that fit the screen the window is on now and checks the one shown.
  void ShowItems();

  QMainWindow& window_;
  QWidget& client_;
  QWidget& panel_;
  GridView& grid_;
  TilePalette& palette_;
  std::function<QRect()> area_;
  EditorSettings settings_;
  std::array<QAction*, kMaxZoom> items_{};
  int zoom_ = 1;
  bool watchingScreen_ = false;
};

}  // namespace munchy::editor::ui
