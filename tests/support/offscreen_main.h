#pragma once
// RunOffscreenTests: the main of the test binaries that need a Qt application but no display
// (tests/window, tests/editor, tests/translation): Qt's offscreen platform unless another is
// asked for, a private XDG_RUNTIME_DIR, and, where asked, remembered options and scores in a
// private folder removed at the end, never the user's own.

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

}  // namespace munchy::testing
