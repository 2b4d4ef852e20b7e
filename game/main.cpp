// The game's entry: the command line, the application and its translations, the audio device,
// the game controllers, the stores that outlive a run (and the tidying of a level set install cut
// short), the game window and its two dialogs.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "game/keep/choice_store.h"
#include "game/keep/earlier_settings.h"
#include "game/keep/game_folders.h"
#include "game/keep/high_score_book.h"
#include "game/keep/window_choice_store.h"
#include "game/replay/replay_store.h"
#include "game/window/about_box.h"
#include "game/window/command_line.h"
#include "game/window/game_window.h"
#include "game/window/install_levels.h"
#include "game/window/install_set_flow.h"
#include "game/window/shown_words.h"
#include "game/window/starting_set.h"
#include "game/window/timedemo.h"
#include "game/window/window_dialogs.h"
#include "game/window/window_zoom.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "levelpack/set_installer.h"
#include "platform/audio_device.h"
#include "platform/event_trace.h"
#include "platform/file_io.h"
#include "platform/gamepad.h"
#include "platform/paths.h"
#include "platform/plain_message_box.h"
#include "translation/language_choice.h"
#include "translation/translators.h"

using namespace munchy::level;
using namespace munchy::platform;

using munchy::game::keep::ChoiceStore;
using munchy::game::keep::EarlierSettingsFile;
using munchy::game::keep::HighScoreBook;
using munchy::game::keep::SettingsFile;
using munchy::game::keep::TakeEarlierSettings;
using munchy::game::keep::WindowChoiceStore;
using munchy::game::replay::ReplayStore;
using munchy::game::ui::GameCommandLine;
using munchy::game::ui::GameWindow;
using munchy::game::ui::HeroPicture;
using munchy::game::ui::InstallLevelsFromCommandLine;
using munchy::game::ui::ReadGameCommandLine;
using munchy::game::ui::StartingLevelSet;
using munchy::game::ui::StartingSet;
using munchy::game::ui::VerifyReplayFromCommandLine;
using munchy::game::ui::WindowDialogs;
using munchy::game::ui::WindowStores;
using munchy::levelpack::TidyResult;
using munchy::levelpack::TidySetLeftovers;

namespace {

QStringList RawArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Finish(const GameCommandLine& command) {
  std::fputs(command.out.c_str(), stdout);
  std::fputs(command.err.c_str(), stderr);
  return command.exitCode;
}

// The words of the entry, in the windows' language.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(GameEntry)
};

}  // namespace

int main(int argc, char** argv) {
  // Read before the window's application object exists, so --help, --version and a missing
  // level need no display: a core application, gone before the window's is made, puts the
  // windows' language in place for what the command line says. Options the parser does not know
  // may be the application's own (-platform): the window's application object takes those away,
  // and the rest is read again.
  GameCommandLine command;
  {
    QCoreApplication commandLine(argc, argv);
    // Remembered options, language and level set in ~/.config/Munchy/Gulpo.conf, beside the
    // editor's settings; high scores, replays and level sets in ~/.local/share/Gulpo/. A player's
    // settings where an earlier version kept them are taken first, before anything reads them.
    if (const std::string said = TakeEarlierSettings(EarlierSettingsFile(), SettingsFile()); !said.empty())
      std::fprintf(stderr, "Munchy: %s\n", said.c_str());
    munchy::translation::Translators translators("Munchy");
    translators.Install(munchy::translation::LanguageChoice(ChoiceStore().FileName()).Chosen());
    command = ReadGameCommandLine(RawArguments(argc, argv));
    if (command.outcome == GameCommandLine::Exit) return Finish(command);
    // Installing a level set needs no window and no display.
    if (command.outcome == GameCommandLine::Install) return Finish(InstallLevelsFromCommandLine(command));
    // Nor does playing a replay again.
    if (command.outcome == GameCommandLine::VerifyReplay) return Finish(VerifyReplayFromCommandLine(command));
  }
  const bool readAgain = command.outcome == GameCommandLine::Unknown;

  QApplication app(argc, argv);
  munchy::platform::StartEventTraceFromEnvironment();
  ChoiceStore choices;
  // The windows' language, the one kept or the desktop's, in place before the first box and
  // before the command line is read again.
  munchy::translation::Translators translators("Munchy");
  translators.Install(munchy::translation::LanguageChoice(choices.FileName()).Chosen());
  if (readAgain) {
    command = ReadGameCommandLine(QApplication::arguments());
    if (command.outcome == GameCommandLine::Install) return Finish(InstallLevelsFromCommandLine(command));
    if (command.outcome == GameCommandLine::VerifyReplay) return Finish(VerifyReplayFromCommandLine(command));
    if (command.outcome != GameCommandLine::Play) return Finish(command);
  }

  // The name a desktop shows for the program (its window class and desktop entry). No display
  // name is set, so window captions stay exactly as the windows set them.
  QApplication::setApplicationName("Gulpo");
  QGuiApplication::setDesktopFileName("gulpo");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(HeroPicture())));

  // The pictures, levels and sounds: beside the program in the run tree, or in the share
  // folder of an installed program. Found in neither, the game says where it looked and goes
  // on from its own folder, where each missing file is named as it is needed.
  std::string error;
  const std::string programDir = ProgramDirOf(QCoreApplication::applicationFilePath().toStdString());
  std::string dataDir = FindDataDir(programDir, "images", error);
  if (dataDir.empty()) {
    const QString text = Words::tr("The game's pictures, levels and sounds cannot be found:") + "\n" +
                         QString::fromStdString(error);
    std::fprintf(stderr, "Munchy: %s\n", EscapeControls(text.toStdString()).c_str());
    munchy::platform::ShowPlainMessageBox(nullptr, QMessageBox::Critical, "Gulpo", text);
    dataDir = programDir.empty() ? QCoreApplication::applicationDirPath().toStdString() + "/" : programDir;
  }

  std::unique_ptr<Gamepads> pads = MakeSdlGamepads();
  // What an install cut short left beside the user's sets: a set moved aside and missing goes
  // back in place before the remembered set is looked for, the rest is removed.
  const TidyResult tidy = TidySetLeftovers(UserSetsDir());
  for (const std::string& name : tidy.putBack) {
    const QString line = Words::tr("the level set \"%1\" was put back in place after an install was cut short")
                             .arg(QString::fromStdString(name));
    std::fprintf(stderr, "Munchy: %s\n", EscapeControls(line.toStdString()).c_str());
  }
  for (const std::string& problem : tidy.problems)
    std::fprintf(stderr, "Munchy: %s\n", EscapeControls(munchy::game::ui::ShownWords(problem).toStdString()).c_str());
  // The set to play: --levels, else the one chosen last. --first-level must lie in it.
  const StartingSet set = command.levelPicture.empty()
                              ? StartingLevelSet(command, choices.LevelSet().toStdString(), UserSetsDir())
                              : StartingSet{};
  munchy::game::ui::CheckFirstLevel(
      command, command.levelPicture.empty() ? CountLevels(set.dir.empty() ? dataDir + "levels/" : set.dir) : 1);
  if (command.outcome != GameCommandLine::Play) return Finish(command);

  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();
  HighScoreBook scores(HighScoreBook::DefaultPath());
  // Every game played, in ~/.local/share/Gulpo/replays/; what a write cut short left goes first.
  const ReplayStore replays(ReplayStore::DefaultFolder(), QFileInfo(scores.Path()).absolutePath());
  std::vector<std::string> replayProblems;
  replays.TidyLeftovers(replayProblems);
  for (const std::string& problem : replayProblems)
    std::fprintf(stderr, "Munchy: %s\n", EscapeControls(munchy::game::ui::ShownWords(problem).toStdString()).c_str());
  WindowChoiceStore windowChoices;
  GameWindow window(*audio, dataDir, nullptr, WindowStores{&choices, &scores, &windowChoices, &replays},
                    command.levelPicture);
  // The window's size: the command line's for this run, else the remembered one.
  window.SizeAndFullScreen().Begin(command.zoom, command.fullScreen);
  if (command.levelPicture.empty()) window.UseLevelSet(set.dir, set.key, command.firstLevel);
  if (command.mazeSeed) window.SetMazeSeed(*command.mazeSeed);
  // The game's speed: the command line's for this run, else the remembered one.
  if (command.gameSpeed != 0) window.UseGameSpeed(command.gameSpeed);
  // Game > Level Set... > Install... puts a set from an archive among the user's sets.
  window.SetInstaller([](QWidget& parent) { munchy::game::ui::InstallSetWithDialogs(parent, UserSetsDir()); });
  // The message dialog and the about box come right after the first paint, which need not
  // wait for them.
  const WindowDialogs dialogs(window);
  // The game controllers are looked for once the window has painted, like the audio device.
  window.AfterFirstPaint([&window, &pads] { window.UseGamepads(*pads); });
  window.show();
  // --replay and --timedemo play once the window has painted; else the title's demo waits.
  if (command.timedemo) {
    window.AfterFirstPaint([&window, &command] {
      std::string out, err;
      const int status = munchy::game::ui::RunTimedemo(window, command.replay, out, err);
      std::fputs(out.c_str(), stdout);
      std::fputs(err.c_str(), stderr);
      QCoreApplication::exit(status);
    });
  } else if (!command.replay.empty()) {
    // A path the user typed: a link there is followed, as by --timedemo and --verify-replay.
    window.AfterFirstPaint(
        [&window, &command] { window.WatchReplay(command.replay, munchy::platform::Links::Follow); });
  } else {
    window.UseDemo(dataDir + "demo/demo.replay");
  }
  return app.exec();
}
