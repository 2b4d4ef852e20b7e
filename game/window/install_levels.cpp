#include "game/window/install_levels.h"

#include <QCoreApplication>

#include "game/window/shown_words.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "levelpack/set_installer.h"

namespace munchy::game::ui {

namespace {

// The install's lines, in the windows' language.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(GameCommandLine)
};

// text with its control characters written out.
QString Escaped(const QString& text) { return QString::fromStdString(level::EscapeControls(text.toStdString())); }
QString Escaped(const std::string& text) { return QString::fromStdString(level::EscapeControls(text)); }

}  // namespace

GameCommandLine InstallLevelsFromCommandLine(const GameCommandLine& command) {
  using levelpack::InstallResult;
  const InstallResult result = levelpack::InstallSetArchive(command.installArchive, level::UserSetsDir(),
                                                            command.replaceSet);
  GameCommandLine done;
  done.outcome = GameCommandLine::Exit;
  // Names and reasons come from a stranger's archive: printed with their control characters
  // written out, so that none can move the cursor or start a line of its own.
  if (result.outcome == InstallResult::Installed) {
    done.out = Words::tr("Installed the level set \"%1\" in %2")
                   .arg(Escaped(result.setName), Escaped(result.setDir))
                   .toStdString() +
               "\n";
    if (!result.note.empty()) done.err = "Munchy: " + Escaped(ShownWords(result.note)).toStdString() + "\n";
    return done;
  }
  done.exitCode = 1;
  const QString reason = Escaped(ShownWords(result.error));
  const QString said = result.outcome == InstallResult::Exists
                           ? Words::tr("%1 was not installed: %2; add --replace to replace it")
                           : Words::tr("%1 was not installed: %2");
  done.err = "Munchy: " + said.arg(Escaped(command.installArchive), reason).toStdString() + "\n";
  return done;
}

}  // namespace munchy::game::ui
