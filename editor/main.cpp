// The editor's entry: the command-line check with no window, or the editor window in the
// language kept or the desktop's, opening the level picture named on the command line if there
// is one.

#include <QApplication>
#include <QSettings>
#include <filesystem>
#include <iostream>

#include "editor/document/editor_command_line.h"
#include "editor/document/editor_paths.h"
#include "editor/document/picture_argument.h"
#include "editor/window/editor_window.h"
#include "translation/language_choice.h"
#include "translation/translators.h"

using namespace munchy::editor;
using namespace munchy::editor::ui;

int main(int argc, char** argv) {
  // Decided before any GUI object exists, so --check needs no display. It speaks the windows'
  // language, the one kept in the editor's settings or the desktop's.
  if (WantsCommandLine(argc, argv)) {
    QCoreApplication app(argc, argv);
    SetEditorApplicationNames();
    munchy::translation::Translators translators("MunED");
    translators.Install(munchy::translation::LanguageChoice(QSettings().fileName()).Chosen());
    return RunCommandLine(app);
  }

  QApplication app(argc, argv);
  SetEditorApplicationNames();
  // The windows' language, the one kept in the editor's settings or the desktop's.
  munchy::translation::Translators translators("MunED");
  translators.Install(munchy::translation::LanguageChoice(QSettings().fileName()).Chosen());
  QGuiApplication::setDesktopFileName("muned");
  // Every pointer position of a drag reaches the grid: on a busy desktop X11 merges the motions
  // queued while the editor draws into the last one, and a path dragged round a corner would
  // then be joined the other way round. Set after the application, which sets it on for X11.
  QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
  // Qt has taken its own options out of argv by now.
  std::string picture, error;
  std::error_code ec;
  if (!PictureArgument(std::vector<std::string>(argv + 1, argv + argc), std::filesystem::current_path(ec).string(),
                       picture, error)) {
    std::cerr << "MunED: " << error << "\n";
    return 2;
  }
  EditorWindow window(EditorAppDir(), GameProgramPath());
  window.show();
  // Once the window shows, so that any message sits over it.
  if (!picture.empty())
    QMetaObject::invokeMethod(
        &window, [&window, picture] { window.Actions().OpenPath(picture); }, Qt::QueuedConnection);
  return app.exec();
}
