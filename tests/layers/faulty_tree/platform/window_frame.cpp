// The one place libxcb may be included.
#include <xcb/xcb.h>
#include <QWidget>
