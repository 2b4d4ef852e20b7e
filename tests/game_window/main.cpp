// The game window's tests: offscreen, options and scores kept in a private folder.

#include "offscreen_main.h"

int main(int argc, char** argv) {
  return munchy::testing::RunOffscreenTests(argc, argv, {"window", "Gulpo"});
}
