#include "game/window/watch_input.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>
#include <utility>

#include "game/keep/key_bindings.h"

namespace munchy::game::ui {

namespace {

// Keys that only change another key: pressing Shift for "+" does not stop the watch.
bool ModifierOnly(int key) {
  return keep::KeyBindings::ModifierOnly(key) || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

}  // namespace

WatchInput::WatchInput(QWidget& window, Actions actions) : window_(window), actions_(std::move(actions)) {}

bool WatchInput::InWindow(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && (widget == &window_ || window_.isAncestorOf(widget));
}

bool WatchInput::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel) {
    // An event goes through the filter once for each widget it is offered to: the first counts.
    if (watched->isWidgetType()) actions_.input();
  }
  if (!actions_.watching() || !InWindow(watched)) return QObject::eventFilter(watched, event);
  switch (type) {
    case QEvent::ShortcutOverride:
      // No menu shortcut runs while watching: the key comes as a key press instead.
      event->accept();
      return true;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!ModifierOnly(key->key()) && !actions_.key(key->key())) actions_.stop();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      actions_.stop();
      // A click on the menu bar opens its menu on the title, as on any other.
      const auto* main = qobject_cast<QMainWindow*>(&window_);
      auto* widget = qobject_cast<QWidget*>(watched);
      return !(main && widget && (widget == main->menuBar() || main->menuBar()->isAncestorOf(widget)));
    }
    default: return QObject::eventFilter(watched, event);
  }
}

}  // namespace munchy::game::ui
