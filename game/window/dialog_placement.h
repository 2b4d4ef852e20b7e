#pragma once
// Where the game's dialogs go: centred over the game window, frame included, and their
// controls centred across them. Used by the message, about and high score dialogs.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace munchy::game::ui {

// The top-left corner that centres a window of outer size inner over a window whose outer
// rectangle is owner: each half size rounded down on its own.
QPoint CentreOver(const QRect& owner, const QSize& inner);

// The outer rectangle of a top-level window, and the outer size a window will have, taking the
// frame of owner where the window's own frame is not known yet.
QRect OuterRect(const QWidget& window);
QSize OuterSize(const QWidget& window, const QWidget& owner);

// The left of a control of the given width centred across a dialog of outer width outerWidth,
// in the dialog's client coordinates: each half rounded down on its own.
int CentredLeft(int outerWidth, int width);

}  // namespace munchy::game::ui
