// The editor's entry: the command-line check with no window, or the editor window.

#include <QApplication>

#include "editor/Med1.h"
#include "editor/medcheck.h"
#include "editor/medpaths.h"

int main(int argc, char** argv) {
  // Decided before any GUI object exists, so --check needs no display.
  if (WantsCommandLine(argc, argv)) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
  SetEditorApplicationNames();
  QGuiApplication::setDesktopFileName("muned");
  Form1 form(EditorAppDir());
  form.show();
  return app.exec();
}
