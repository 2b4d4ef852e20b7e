/*
 * Asks for an archive's path, has levelpack write the set's folder there and reports the outcome
 * in one message box. ExportSetWithDialogs handles the empty folder and the cancelled dialog, then
 * hands over to ExportSetTo, which asks nothing and can be called directly with a known path.
 */
#include "editor/window/set_export_action.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "levelpack/set_exporter.h"
#include "platform/plain_message_box.h"

namespace munchy::editor::ui {

namespace {

// Export Set's words, in the windows' language.
struct ExportSetWords {
  Q_DECLARE_TR_FUNCTIONS(ExportSetWords)
};

QString Title() { return ExportSetWords::tr("Export Set"); }

}  // namespace

QString DefaultExportPath(const std::string& setDir) {
  // cleanPath drops the trailing "/", with which fileName() would be empty.
  QString folder = QDir::cleanPath(QString::fromStdString(setDir));
  const QFileInfo info(folder);
  // fileName() keeps dots: "/a/Caves.v2/" gives "/a/Caves.v2.zip".
  return info.dir().filePath(info.fileName() + ".zip");
}

void ExportSetWithDialogs(QWidget* parent, const std::string& setDir) {
  if (setDir.empty()) {
    platform::ShowPlainMessageBox(parent, QMessageBox::Information, Title(),
                                  ExportSetWords::tr("Open a level first: the set is the folder its picture lies in."));
    return;
  }
  const QString zip = QFileDialog::getSaveFileName(parent, ExportSetWords::tr("Export Set As"),
                                                   DefaultExportPath(setDir),
                                                   ExportSetWords::tr("Level set archives (*.zip)"));
  // A cancelled dialog returns an empty path: nothing is written or said.
  if (zip.isEmpty()) return;
  ExportSetTo(parent, setDir, zip);
}

void ExportSetTo(QWidget* parent, const std::string& setDir, const QString& zip) {
  const levelpack::ExportResult result = levelpack::ExportSet(setDir, zip.toStdString());
  // The folder's and the files' names are shown as they are, never as rich text; what was left
  // out (a link, a pipe) is named after the outcome.
  QString leftOut;
  // Each line brings its own leading newline, so the text can follow either message and stays
  // empty when nothing was left out.
  for (const std::string& line : levelpack::DescribeLeftOut(result)) leftOut += "\n" + QString::fromStdString(line);
  if (!result.ok) {
    platform::ShowPlainMessageBox(parent, QMessageBox::Critical, Title(),
                                  QString::fromStdString(result.error) + leftOut);
    return;
  }
  // Both values go into one arg call, so a "%1" within the path isn't replaced.
  platform::ShowPlainMessageBox(
      parent, leftOut.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, Title(),
      ExportSetWords::tr("The set's %1 files are in %2.").arg(QString::number(result.files), zip) + leftOut);
}

}  // namespace munchy::editor::ui
