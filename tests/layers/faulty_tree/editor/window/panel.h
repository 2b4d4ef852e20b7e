#pragma once
// A product header that includes a test seam.
#include "editor/document/rename_seam.h"
