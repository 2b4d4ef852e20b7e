/*
 * Asks Qt for the program's folder, which needs a living QCoreApplication, and sets the names
 * QSettings reads.
 */
#include "editor/medpaths.h"

#include <QCoreApplication>

std::string EditorAppDir() { return QCoreApplication::applicationDirPath().toStdString() + "/"; }

void SetEditorApplicationNames() {
  QCoreApplication::setOrganizationName("Munchy");
  QCoreApplication::setApplicationName("MunED");
  QCoreApplication::setApplicationVersion(MUNED_VERSION);
}
