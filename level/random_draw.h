#pragma once
// RandomBelow, the draw of a number at random wherever a seed must give the same results on
// every machine: the ghosts' choices (the game's rules), the maze generator (maze/), and tests
// that follow their draws. The hidden names of temporary files (platform/file_io.cpp,
// levelpack/set_installer.cpp) and a game's fresh seed draw from std::random_device instead:
// nothing needs them again.

#include <random>

namespace munchy::level {

// The generator is std::mt19937, whose output for a seed the C++ standard fixes. The draw
// on top of it is our own, not std::uniform_int_distribution, whose algorithm each standard
// library chooses for itself: RandomBelow(gen, n) takes 32-bit outputs until one is below
// the largest multiple of n that 2^32 holds (2^32 - 2^32 mod n) and returns its remainder
// by n. Every value from 0 to n - 1 is then equally likely, and a seed gives the same game
// and the same generated maze with any compiler and library.
//
// A value from 0 to n - 1, each as likely; 0 without a draw when n is 1 or less.
int RandomBelow(std::mt19937& gen, int n);

}  // namespace munchy::level
