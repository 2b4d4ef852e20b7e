#pragma once
// A level header that reaches for Qt and the platform.
#include <QString>
#include <vector>
#include "platform/file_io.h"
