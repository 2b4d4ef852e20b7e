#pragma once
// The window manager's frame around a top-level window, read from the window system where it
// says so, the frame a window is going to get before it first shows, and where its client area
// lies now. Used by the game's dialogs to centre themselves over the game window, frame
// included, by the game window to fit itself to the screen at start-up, and by the editor window
// to keep itself on the screen.

#include <QMargins>
#include <QPoint>

class QWidget;

namespace munchy::platform {

// The frame around window: on X11 the _NET_FRAME_EXTENTS the window manager has set, else the
// margins Qt has recorded, else none (no window manager draws one). A window that has no native
// window yet is not created by asking.
QMargins WindowFrameExtents(const QWidget& window);

// The frame window will get once it shows, asked before it does: on X11 the window manager is
// asked for it (_NET_REQUEST_FRAME_EXTENTS) and given up to waitMs milliseconds to set it; where
// it does, WindowFrameExtents says the same from then on. Else what WindowFrameExtents says
// now, which may be none until the window shows. Creates the window's native window.
QMargins ExpectedFrameExtents(QWidget& window, int waitMs = 1000);

// The top-left corner of window's client area on the screen, in Qt's pixels (which a scale of
// Qt's own, QT_SCALE_FACTOR, makes larger than the screen's): on X11 as the server has it at this
// moment (Qt's own record lags behind while the window manager frames and places the window),
// else as Qt records it. A window with no native window yet is not created by asking.
QPoint WindowClientPosition(const QWidget& window);

}  // namespace munchy::platform
