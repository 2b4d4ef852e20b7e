#pragma once
// Text drawn at a larger size rather than blown up: a font at zoom times its size, whether it
// was given in pixels or points. Used by the game window's dialogs as they grow with it.

#include <QFont>

namespace munchy::game::ui {

QFont ZoomedFont(const QFont& base, int zoom);

}  // namespace munchy::game::ui
