/*
 * Derives the editor's folders from the running program's path and sets the names Qt files its
 * settings under. The lookups ask QCoreApplication, so an application object has to exist first.
 */
#include "editor/document/editor_paths.h"

#include <QCoreApplication>

#include "platform/paths.h"

using namespace munchy::platform;

namespace munchy::editor {

namespace {
std::string ProgramDir() { return ProgramDirOf(QCoreApplication::applicationFilePath().toStdString()); }
}  // namespace

std::string EditorAppDir() {
  std::string error;
  const std::string found = FindDataDir(ProgramDir(), "start.bmp", error);
  // The fallback appends the "/" that GameAudioDir relies on.
  return found.empty() ? QCoreApplication::applicationDirPath().toStdString() + "/" : found;
}

std::string GameAudioDir() { return EditorAppDir() + "audio/"; }

std::string GameProgramPath() { return ProgramDir() + "Munchy"; }

void SetEditorApplicationNames() {
  QCoreApplication::setOrganizationName("Munchy");
  QCoreApplication::setApplicationName("MunED");
  QCoreApplication::setApplicationVersion(MUNED_VERSION);
}

}  // namespace munchy::editor
