// A file of platform_files that uses Qt.
#include "platform/file_io.h"
#include <QString>
#include <fcntl.h>
