#pragma once
// The screen area the editor's zoom measures its window against (defined in
// editor/window/zoom_menu.cpp), for the window tests that need a screen larger or smaller than
// the offscreen platform's.

#include <QRect>

class QWidget;

namespace munchy::editor::ui {

// Must match the definition in editor/window/zoom_menu.cpp token for token.
extern QRect (*gZoomScreenArea)(const QWidget& window);

// Puts a screen of the given available area in place while it lives.
class ScopedZoomScreen {
 public:
  explicit ScopedZoomScreen(QRect (*area)(const QWidget&)) : saved_(gZoomScreenArea) { gZoomScreenArea = area; }
  ScopedZoomScreen(const ScopedZoomScreen&) = delete;
  ScopedZoomScreen& operator=(const ScopedZoomScreen&) = delete;
  ~ScopedZoomScreen() { gZoomScreenArea = saved_; }

 private:
  QRect (*saved_)(const QWidget&);
};

}  // namespace munchy::editor::ui
