#pragma once
// A product header that takes a test seam's table: allowed.
#include "editor/document/rename_seam.h"
