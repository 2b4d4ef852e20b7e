#pragma once
// RunOffscreenTests and RunOffscreenGuiTests: the main of the test binaries that need a Qt
// application but no display (tests/game_window, tests/editor, tests/translation): Qt's offscreen
// platform unless another is asked for, a private XDG_RUNTIME_DIR, and, where asked,
// remembered options and scores in a private folder removed at the end, never the user's own.
// RunOffscreenTests (muntest_offscreen) makes a QApplication, for the tests of widgets;
// RunOffscreenGuiTests (muntest_offscreen_gui) a QGuiApplication, for the tests of a library
// that draws and reads pictures with no widget, which then need not link Qt Widgets.

#include <memory>

class QGuiApplication;

namespace munchy::testing {

struct OffscreenTests {
  // Names the runtime folder (/tmp/munchy-NAME-tests-UID) and the private home.
  const char* name;
  // QApplication's application and organisation names: where a default QSettings (the
  // editor's) puts its settings; the game's stores name their file themselves.
  const char* applicationName;
  const char* organizationName = nullptr;
  // XDG_CONFIG_HOME (and XDG_DATA_HOME with data) in a private folder for the run.
  bool privateConfig = true;
  bool privateData = true;
};

int RunOffscreenTests(int argc, char** argv, const OffscreenTests& tests);
int RunOffscreenGuiTests(int argc, char** argv, const OffscreenTests& tests);

// What both do: the environment set, the application that `make` makes from argc and argv
// named, the tests run in it, and the private folder removed.
using MakeApplication = std::unique_ptr<QGuiApplication> (*)(int& argc, char** argv);
int RunOffscreen(int argc, char** argv, const OffscreenTests& tests, MakeApplication make);

}  // namespace munchy::testing
