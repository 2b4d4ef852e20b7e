#pragma once
// The rules' drawing, Qt-free.
#include <vector>
