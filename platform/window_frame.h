#pragma once
// The window manager's frame around a top-level window, read from the window system where it
// says so. Used by the game's dialogs to centre themselves over the game window, frame included.

#include <QMargins>

class QWidget;

namespace munchy::platform {

// The frame around window: on X11 the _NET_FRAME_EXTENTS the window manager has set, else the
// margins Qt has recorded, else none (no window manager draws one). A window that has no native
// window yet is not created by asking.
QMargins WindowFrameExtents(const QWidget& window);

}  // namespace munchy::platform
