#pragma once
// WindowZoom, the game window's size: Options > Window Size (1x to 4x, a size the screen has no
// room for greyed) and Options > Full Screen (F11; Escape leaves it), the factor a run starts at
// and keeping the choice. The game window makes it over its client area (GameView).

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <array>
#include <optional>
#include <string>

#include "game/window/zoom_fit.h"

class QAction;
class QMainWindow;
class QMenu;
class QWindow;

namespace munchy::game::keep {
class WindowChoiceStore;
}

namespace munchy::testing {
class GameWindowProbe;
}

namespace munchy::game::ui {

class GameView;

class WindowZoom : public QObject {
  Q_OBJECT
 public:
  // window: the game window, whose client area is view; store, when given, keeps the choices.
  WindowZoom(QMainWindow& window, GameView& view, keep::WindowChoiceStore* store);

  // Adds Window Size and Full Screen to the Options menu, and Escape to the window and its menu
  // bar.
  void AddMenuItems(QMenu& options);

  // Before the window first shows: the factor and full screen the command line asked for
  // (zoom 0 and no full screen: the remembered ones). A factor that does not fit the screen
  // falls back to the largest that does, said on the standard error stream. The window is
  // placed so that all of it, frame included, lies in the screen's available area; the frame
  // is asked of the window manager beforehand where it can say, and once the window first
  // shows its real frame fits it again (a smaller factor or a move) if it must.
  void Begin(int zoom, bool fullScreen);

  // The window at this factor, leaving full screen; not checked against the screen.
  void SetZoom(int zoom);
  // Full screen at the largest whole factor that fits, or back to the window at its size.
  void SetFullScreen(bool on);

  // The room the window's screen gives it now.
  ZoomRoom Room() const;

 protected:
  // Escape while the menu bar holds the keys (a menu was just closed with Escape, or Alt was
  // pressed alone) leaves full screen too, as the bar lets go of them: one press, not two.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window tests read the factor and full screen chosen through it
  // (tests/support/game_window_probe.h).
  friend class munchy::testing::GameWindowProbe;

  void LeaveFullScreen();
  // Once the window first shows: its factor and place checked against its real frame.
  void FitShownWindow();
  // The view and the window's constraints at the current choice.
  void Apply();
  // Check marks and greying as the screen has room.
  void UpdateItems();
  void Save();

  QMainWindow& window_;
  GameView& view_;
  keep::WindowChoiceStore* store_;
  int windowed_ = 1;  // the factor of the window when it is not full screen
  bool fullScreen_ = false;
  // Where the window's client area stood before it filled the screen, and its frame then.
  QPoint windowedClient_;
  QMargins windowedFrame_;
  std::array<QAction*, kLargestZoom> sizeItems_{};
  QAction* fullScreenItem_ = nullptr;
  QAction* escape_ = nullptr;
  // The factor asked for at the start and where it came from, for the line a fallback prints;
  // and the native window watched until it first shows, when the window is fitted again.
  int startAsked_ = kSmallestZoom;
  std::string startSource_;
  QWindow* shownHandle_ = nullptr;
  // Where the frame would have gone by itself, before Begin placed the window.
  std::optional<QPoint> openingFrame_;
  QObject* menuBar_ = nullptr;  // the window's, watched for Escape; never called through
};

}  // namespace munchy::game::ui
