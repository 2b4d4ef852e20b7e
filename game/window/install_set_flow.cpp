#include "game/window/install_set_flow.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "levelpack/set_installer.h"

namespace munchy::game::ui {

using levelpack::InstallResult;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

bool InstallArchiveAsking(QWidget& parent, const std::string& archivePath, const std::string& setsDir) {
  InstallResult result = levelpack::InstallSetArchive(archivePath, setsDir, false);
  if (result.outcome == InstallResult::Exists) {
    const auto answer = QMessageBox::question(
        &parent, "Install Level Set",
        "A level set named \"" + Q(result.setName) + "\" is already installed. Replace it?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    result = levelpack::InstallSetArchive(archivePath, setsDir, true);
  }
  if (result.outcome == InstallResult::Installed) {
    QMessageBox::information(&parent, "Install Level Set",
                             "Installed the level set \"" + Q(result.setName) + "\" in " + Q(result.setDir));
    return true;
  }
  QMessageBox::warning(&parent, "Install Level Set",
                       Q(archivePath) + " was not installed: " + Q(result.reason));
  return false;
}

void InstallSetWithDialogs(QWidget& parent, const std::string& setsDir) {
  const QString archive = QFileDialog::getOpenFileName(&parent, "Install Level Set", QDir::homePath(),
                                                       "Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)");
  if (archive.isEmpty()) return;
  InstallArchiveAsking(parent, archive.toStdString(), setsDir);
}

}  // namespace munchy::game::ui
