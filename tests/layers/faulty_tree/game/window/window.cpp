// The game window: everything above it.
#include <QWidget>
#include "game/rules/drawing.h"
#include "platform/qt_image.h"
