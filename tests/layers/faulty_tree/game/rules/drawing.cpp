// The rules reaching Qt through a platform header.
#include "platform/qt_image.h"
#include "platform/file_io.h"
