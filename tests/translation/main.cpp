// The translation tests need a Qt application (the language menu, Qt's standard buttons) but no
// display; nothing they keep reaches the user's own settings.

#include "offscreen_main.h"

int main(int argc, char** argv) {
  return munchy::testing::RunOffscreenTests(argc, argv, {"translation", "MunchyTranslationTests", nullptr, true, false});
}
