// The editor document's tests draw the grid (a tile missing is marked with text) and read
// pictures, so they need a Qt GUI application, but no display and no widgets.

#include "offscreen_main.h"

int main(int argc, char** argv) {
  return munchy::testing::RunOffscreenGuiTests(argc, argv, {"editor-document", "MunED", "MunchyTests", false, false});
}
