#include "game/window/window_zoom.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "game/keep/window_choice_store.h"
#include "game/window/game_view.h"
#include "platform/window_frame.h"

namespace munchy::game::ui {

WindowZoom::WindowZoom(QMainWindow& window, GameView& view, keep::WindowChoiceStore* store)
    : QObject(&window), window_(window), view_(view), store_(store) {}

void WindowZoom::AddMenuItems(QMenu& options) {
  options.addSeparator();
  QMenu* sizes = options.addMenu(tr("&Window Size"));
  auto* group = new QActionGroup(sizes);
  for (int zoom = kSmallestZoom; zoom <= kLargestZoom; ++zoom) {
    QAction* item = sizes->addAction(tr("&%1x", "a window size: the factor it is drawn larger by").arg(zoom));
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, zoom] {
      SetZoom(zoom);
      Save();
    });
    sizeItems_[zoom - 1] = item;
  }
  fullScreenItem_ = options.addAction(tr("&Full Screen"));
  fullScreenItem_->setCheckable(true);
  fullScreenItem_->setShortcut(Qt::Key_F11);
  connect(fullScreenItem_, &QAction::triggered, this, [this] {
    SetFullScreen(!fullScreen_);
    Save();
  });
  escape_ = new QAction(&window_);
  escape_->setShortcut(Qt::Key_Escape);
  window_.addAction(escape_);
  connect(escape_, &QAction::triggered, this, &WindowZoom::LeaveFullScreen);
  // Once a menu closes on Escape the bar keeps the keyboard, and takes the next Escape itself
  // before the window's shortcut sees it.
  menuBar_ = window_.menuBar();
  menuBar_->installEventFilter(this);
  // The screen's room is looked at each time the menu opens.
  connect(&options, &QMenu::aboutToShow, this, [this] { UpdateItems(); });
  UpdateItems();
}

void WindowZoom::LeaveFullScreen() {
  if (!fullScreen_) return;
  SetFullScreen(false);
  Save();
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (watched == shownHandle_ && event->type() == QEvent::Expose && shownHandle_->isExposed()) {
    shownHandle_ = nullptr;
    watched->removeEventFilter(this);
    // After the expose is handled, not within it.
    QTimer::singleShot(0, this, [this] { FitShownWindow(); });
  }
  // Only the bar's own object is compared: the window may be half destroyed by now.
  if (event->type() == QEvent::KeyPress && watched == menuBar_) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) LeaveFullScreen();
  }
  return QObject::eventFilter(watched, event);
}

ZoomRoom WindowZoom::Room() const {
  ZoomRoom room;
  const QScreen* screen = window_.screen();
  room.available = screen ? screen->availableGeometry() : QRect(QPoint(), kPlayAreaSize);
  room.frame = platform::WindowFrameExtents(window_);
  room.menuHeight = window_.menuBar()->sizeHint().height();
  return room;
}

void WindowZoom::Begin(int zoom, bool fullScreen) {
  keep::WindowChoices remembered;
  if (store_) remembered = store_->Load();
  const bool asked = zoom != 0 || fullScreen;
  const int wanted = zoom != 0 ? zoom : remembered.zoom;
  startAsked_ = wanted;
  startSource_ = zoom != 0 ? "--zoom" : "the remembered window size";
  // Where the frame would go by itself: Qt's place for a window not yet placed.
  if (!window_.isVisible()) openingFrame_ = window_.pos();
  // The frame the window manager is going to put round the window, asked for before it shows
  // where the window system can say (X11); elsewhere it is looked at once the window shows.
  platform::ExpectedFrameExtents(window_);
  const StartZoom start = ChooseStartZoom(wanted, startSource_, Room());
  if (!start.note.empty()) std::fprintf(stderr, "Munchy: %s.\n", start.note.c_str());
  windowed_ = start.zoom;
  fullScreen_ = asked ? fullScreen : remembered.fullScreen;
  // Out of a full screen it started in, the window goes where it would have opened.
  windowedFrame_ = Room().frame;
  windowedClient_ = window_.pos() + QPoint(windowedFrame_.left(), windowedFrame_.top());
  Apply();
  // Once shown, the frame is the window manager's own: the window is fitted again by it.
  if ((shownHandle_ = window_.windowHandle())) shownHandle_->installEventFilter(this);
}

void WindowZoom::FitShownWindow() {
  if (fullScreen_ || window_.windowState() & Qt::WindowFullScreen) return;
  const ZoomRoom room = Room();
  if (windowed_ > kSmallestZoom && !ZoomFits(windowed_, room)) {
    // Said as for the factor asked for at the start, which the window then falls back from.
    const StartZoom start = ChooseStartZoom(startAsked_, startSource_, room);
    if (!start.note.empty()) std::fprintf(stderr, "Munchy: %s.\n", start.note.c_str());
    SetZoom(start.zoom);
    return;  // placed by SetZoom, at the new size
  }
  const QPoint frame = window_.geometry().topLeft() - QPoint(room.frame.left(), room.frame.top());
  const QPoint place = PlaceWithin(frame, OuterSizeAt(windowed_, room), room.available);
  if (place != frame) window_.move(place);
}

void WindowZoom::SetZoom(int zoom) {
  if (zoom < kSmallestZoom || zoom > kLargestZoom) return;
  windowed_ = zoom;
  fullScreen_ = false;
  Apply();
}

void WindowZoom::SetFullScreen(bool on) {
  if (on == fullScreen_) return;
  if (on) {
    windowedClient_ = window_.geometry().topLeft();
    windowedFrame_ = platform::WindowFrameExtents(window_);
  }
  fullScreen_ = on;
  Apply();
}

void WindowZoom::Apply() {
  const bool shown = window_.isVisible();
  const bool wasFull = window_.windowState() & Qt::WindowFullScreen;
  if (fullScreen_) {
    // The window takes the screen's size: no fixed size while it fills it.
    window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QScreen* screen = window_.screen();
    const QSize whole = screen ? screen->geometry().size() : kPlayAreaSize;
    view_.SetZoom(FullScreenZoom(whole, window_.menuBar()->sizeHint().height()), true);
    if (!wasFull) {
      if (shown)
        window_.showFullScreen();
      else
        window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
    }
  } else {
    if (wasFull) {
      if (shown)
        window_.showNormal();
      else
        window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    }
    view_.SetZoom(windowed_, false);
    window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window_.layout()->activate();
    // Pulled in just enough to stay on the screen; at 1x where the window always opens.
    ZoomRoom room = Room();
    if (wasFull && shown) {
      // Back where it stood, given by its client area: the frame is not round it yet, and a
      // place given for the frame would be taken as the client's.
      room.frame = windowedFrame_;
      const QPoint inset(room.frame.left(), room.frame.top());
      const QPoint frame = PlaceWithin(windowedClient_ - inset, OuterSizeAt(windowed_, room), room.available);
      window_.setGeometry(QRect(frame + inset, window_.size()));
    } else if (!shown) {
      // Before it shows, placed by its client area with the frame known or expected round it:
      // a place given for the frame is taken as the client's once Qt learns the frame.
      const QPoint inset(room.frame.left(), room.frame.top());
      const QPoint wanted = openingFrame_ ? *openingFrame_ : window_.geometry().topLeft() - inset;
      const QPoint frame = PlaceWithin(wanted, window_.size().grownBy(room.frame), room.available);
      window_.setGeometry(QRect(frame + inset, window_.size()));
    } else {
      const QPoint place = PlaceWithin(window_.pos(), OuterSizeAt(windowed_, room), room.available);
      if (place != window_.pos()) window_.move(place);
    }
  }
  UpdateItems();
}

void WindowZoom::UpdateItems() {
  if (!fullScreenItem_) return;
  const ZoomRoom room = Room();
  for (int zoom = kSmallestZoom; zoom <= kLargestZoom; ++zoom) {
    QAction* item = sizeItems_[zoom - 1];
    item->setEnabled(zoom == kSmallestZoom || ZoomFits(zoom, room));
    item->setChecked(zoom == windowed_);
  }
  fullScreenItem_->setChecked(fullScreen_);
  escape_->setEnabled(fullScreen_);
}

void WindowZoom::Save() {
  if (store_) store_->Save(keep::WindowChoices{windowed_, fullScreen_});
}

}  // namespace munchy::game::ui
