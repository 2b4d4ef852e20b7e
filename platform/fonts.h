#pragma once
// The fonts of the programs' windows: the named faces where they are installed, else close free
// faces (Comfortaa for the rounded bold titles, the Liberation family for the rest). Used by the
// game's window and dialogs and by the editor.

#include <QFont>

namespace munchy::platform {

// The rounded bold face of the status labels and the about box title, at a pixel height.
QFont RoundedBoldFont(int pixelSize);
// The narrow bold face of the message dialog's text.
QFont NarrowBoldFont(int pixelSize);
// The game window's own small sans-serif face.
QFont WindowFont();

}  // namespace munchy::platform
