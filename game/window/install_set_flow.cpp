/*
 * Installs a level set archive and tells the player the outcome in message boxes.
 * InstallSetWithDialogs gets the path from a file dialog and hands it to InstallArchiveAsking,
 * which tries the install, asks on a name clash and tries again if told to replace.
 */
#include "game/window/install_set_flow.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

#include "levelpack/set_installer.h"
#include "platform/plain_message_box.h"

namespace munchy::game::ui {

using levelpack::InstallResult;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

bool InstallArchiveAsking(QWidget& parent, const std::string& archivePath, const std::string& setsDir) {
  // The first try passes false for replacing, so a set already there is reported as Exists and the
  // player can be asked.
  InstallResult result = levelpack::InstallSetArchive(archivePath, setsDir, false);
  if (result.outcome == InstallResult::Exists) {
    // The set's name, its folder and the reason come from the archive: each box shows plain text.
    const auto answer = platform::ShowPlainMessageBox(
        &parent, QMessageBox::Question, "Install Level Set",
        "A level set named \"" + Q(result.setName) + "\" is already installed. Replace it?",
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Anything but Yes ends here without a further box, and false tells the caller that nothing
    // was installed.
    if (answer != QMessageBox::Yes) return false;
    // Overwrites the first result, so the code below reports this second try, including its
    // failure.
    result = levelpack::InstallSetArchive(archivePath, setsDir, true);
  }
  if (result.outcome == InstallResult::Installed) {
    // What the install could not tidy (an old set it could not remove) is said beside it.
    QString text = "Installed the level set \"" + Q(result.setName) + "\" in " + Q(result.setDir);
    if (!result.note.empty()) text += "\n\n" + Q(result.note);
    platform::ShowPlainMessageBox(&parent, QMessageBox::Information, "Install Level Set", text);
    return true;
  }
  platform::ShowPlainMessageBox(&parent, QMessageBox::Warning, "Install Level Set",
                      Q(archivePath) + " was not installed: " + Q(result.reason));
  return false;
}

void InstallSetWithDialogs(QWidget& parent, const std::string& setsDir) {
  const QString archive = QFileDialog::getOpenFileName(&parent, "Install Level Set", QDir::homePath(),
                                                       "Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)");
  // An empty path is how the file dialog reports a cancel.
  if (archive.isEmpty()) return;
  InstallArchiveAsking(parent, archive.toStdString(), setsDir);
}

}  // namespace munchy::game::ui
