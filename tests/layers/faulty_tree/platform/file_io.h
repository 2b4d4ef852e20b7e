#pragma once
// A Qt-free platform header.
#include <string>
