// The editor window's tests need a Qt application (widgets, text on missing tiles) but no
// display; their settings go under an organisation of their own.

#include "offscreen_main.h"

int main(int argc, char** argv) {
  return munchy::testing::RunOffscreenTests(argc, argv, {"editor", "MunED", "MunchyTests", false, false});
}
