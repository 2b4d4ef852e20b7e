#pragma once
// The window manager's frame around a top-level window, and where its client area lies now,
// read from the window system where it says so. Used by the game's dialogs to centre themselves
// over the game window, frame included, and by the editor window to keep itself on the screen.

#include <QMargins>
#include <QPoint>

class QWidget;

namespace munchy::platform {

// The frame around window: on X11 the _NET_FRAME_EXTENTS the window manager has set, else the
// margins Qt has recorded, else none (no window manager draws one). A window that has no native
// window yet is not created by asking.
QMargins WindowFrameExtents(const QWidget& window);

// The top-left corner of window's client area on the screen: on X11 as the server has it at this
// moment (Qt's own record lags behind while the window manager frames and places the window),
// else as Qt records it. A window with no native window yet is not created by asking.
QPoint WindowClientPosition(const QWidget& window);

}  // namespace munchy::platform
