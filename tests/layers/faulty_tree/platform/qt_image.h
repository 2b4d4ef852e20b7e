#pragma once
// A platform header that holds Qt.
#include <QImage>
