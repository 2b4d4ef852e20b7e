#include "game/window/install_set_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QWidget>

#include "game/window/shown_words.h"
#include "levelpack/set_installer.h"
#include "platform/plain_message_box.h"

namespace munchy::game::ui {

using levelpack::InstallResult;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The words of the install's boxes, in the windows' language.
struct InstallWords {
  Q_DECLARE_TR_FUNCTIONS(InstallWords)
};

}  // namespace

bool InstallArchiveAsking(QWidget& parent, const std::string& archivePath, const std::string& setsDir) {
  InstallResult result = levelpack::InstallSetArchive(archivePath, setsDir, false);
  if (result.outcome == InstallResult::Exists) {
    // The set's name, its folder and the reason come from the archive: each box shows plain text.
    const auto answer = platform::ShowPlainMessageBox(
        &parent, QMessageBox::Question, InstallWords::tr("Install Level Set"),
        InstallWords::tr("A level set named \"%1\" is already installed. Replace it?").arg(Q(result.setName)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    result = levelpack::InstallSetArchive(archivePath, setsDir, true);
  }
  if (result.outcome == InstallResult::Installed) {
    // What the install could not tidy (an old set it could not remove) is said beside it.
    QString text = InstallWords::tr("Installed the level set \"%1\" in %2").arg(Q(result.setName), Q(result.setDir));
    if (!result.note.empty()) text += "\n\n" + ShownWords(result.note);
    platform::ShowPlainMessageBox(&parent, QMessageBox::Information, InstallWords::tr("Install Level Set"), text);
    return true;
  }
  platform::ShowPlainMessageBox(
      &parent, QMessageBox::Warning, InstallWords::tr("Install Level Set"),
      InstallWords::tr("%1 was not installed: %2").arg(Q(archivePath), ShownWords(result.error)));
  return false;
}

void InstallSetWithDialogs(QWidget& parent, const std::string& setsDir) {
  const QString archive = QFileDialog::getOpenFileName(
      &parent, InstallWords::tr("Install Level Set"), QDir::homePath(),
      InstallWords::tr("Level sets (*.zip *.tar *.tar.gz *.tgz);;All files (*)"));
  if (archive.isEmpty()) return;
  InstallArchiveAsking(parent, archive.toStdString(), setsDir);
}

}  // namespace munchy::game::ui
