#pragma once
// A small level with one problem of each severity, for the tests of the problems' words, marks
// and tooltips (cell_words_test.cpp, screen_reader_test.cpp): a ring round the grid's edge and a
// corridor along row 9 through the hero's start, with a dead end at (10, 8) above the corridor
// (an error) and a one-way passage at (5, 12), whose cell below does not open back (a warning).

#include "level/cells.h"

namespace munchy::test {

inline const level::LevelRows kProblemRows = {
    "6AAAAAAAAAAAAAAAAAC", "5000000000000000005", "5000000000000000005", "5000000000000000005",
    "5000000000000000005", "5000000000000000005", "5000000000000000005", "5000000004000000005",
    "7AAAEAAAABAAAAAAAAD", "5000500000000000005", "5000500000000000005", "5000500000000000005",
    "3AAAAAAAAAAAAAAAAA9"};

}  // namespace munchy::test
