// The editor's entry: the command-line check with no window, or the editor window.

#include <QApplication>

#include "editor/document/check_command.h"
#include "editor/document/editor_paths.h"
#include "editor/window/editor_window.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;

int main(int argc, char** argv) {
  // Decided before any GUI object exists, so --check needs no display.
  if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
  SetEditorApplicationNames();
  QGuiApplication::setDesktopFileName("muned");
  EditorWindow window(EditorAppDir(), GameProgramPath());
  window.show();
  return app.exec();
}
