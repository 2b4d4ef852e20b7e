#pragma once
// WatchInput, the player's keys and clicks as the game window sees them beside its own key
// handling: each one restarts the title's wait for the demo, and while a replay or the demo
// plays they go to the watch rather than to the game. Installed on the application by the
// WatchController, which owns it: it goes with the controller whose actions it calls, before
// anything those actions reach.

#include <QObject>
#include <functional>

class QWidget;

namespace munchy::game::ui {

class WatchInput : public QObject {
  Q_OBJECT
 public:
  struct Actions {
    // Any key, click or wheel turn anywhere in the program.
    std::function<void()> input;
    // Whether a replay or the demo is playing now.
    std::function<bool()> watching;
    // A key pressed in the window while watching: true when the watch took it.
    std::function<bool(int key)> key;
    // What stops the watch: another key, or a click in the window.
    std::function<void()> stop;
  };
  // window: the game window, whose widgets' keys and clicks count as the watch's. No parent:
  // its owner destroys it.
  WatchInput(QWidget& window, Actions actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* object) const;

  QWidget& window_;
  Actions actions_;
};

}  // namespace munchy::game::ui
