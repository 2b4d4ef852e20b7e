#include "editor/window/set_export_action.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "levelpack/set_exporter.h"

namespace munchy::editor::ui {

namespace {

constexpr const char* kExportTitle = "Export Set";

}  // namespace

QString DefaultExportPath(const std::string& setDir) {
  QString folder = QDir::cleanPath(QString::fromStdString(setDir));
  const QFileInfo info(folder);
  return info.dir().filePath(info.fileName() + ".zip");
}

void ExportSetWithDialogs(QWidget* parent, const std::string& setDir) {
  if (setDir.empty()) {
    QMessageBox::information(parent, kExportTitle,
                             "Open a level first: the set is the folder its picture lies in.");
    return;
  }
  const QString zip = QFileDialog::getSaveFileName(parent, "Export Set As", DefaultExportPath(setDir),
                                                   "Level set archives (*.zip)");
  if (zip.isEmpty()) return;
  const levelpack::ExportResult result = levelpack::ExportSet(setDir, zip.toStdString());
  if (!result.ok) {
    QMessageBox::critical(parent, kExportTitle, QString::fromStdString(result.error));
    return;
  }
  QMessageBox::information(parent, kExportTitle,
                           QString("The set's %1 files are in %2.").arg(result.files).arg(zip));
}

}  // namespace munchy::editor::ui
