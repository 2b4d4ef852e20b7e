/*
 * Gives RunOffscreen a QApplication to run widget tests in.
 */
#include <QApplication>

#include "offscreen_main.h"

namespace munchy::testing {

int RunOffscreenTests(int argc, char** argv, const OffscreenTests& tests) {
  // The return type is spelled out to match MakeApplication, which deduction would not.
  return RunOffscreen(argc, argv, tests, [](int& count, char** values) -> std::unique_ptr<QGuiApplication> {
    return std::make_unique<QApplication>(count, values);
  });
}

}  // namespace munchy::testing
