#pragma once
// A test seam.
