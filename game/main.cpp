// The game's entry: the command line, the application, the audio device, the game window and
// its two dialogs.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "game/Mun.h"
#include "game/Mun3.h"
#include "game/commandline.h"
#include "game/mun2.h"
#include "game/munvar.h"
#include "platform/i_sound.h"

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

}  // namespace

int main(int argc, char** argv) {
  // Read before the application object exists, so --help, --version and a missing level need
  // no display. Options the parser does not know may be the application's own (-platform):
  // the application object takes those away, and the rest is read again.
  GameCommandLine command = ReadGameCommandLine(RawArguments(argc, argv));
  if (command.outcome == GameCommandLine::Exit) return Finish(command);
  const bool readAgain = command.outcome == GameCommandLine::Unknown;

  QApplication app(argc, argv);
  if (readAgain) {
    command = ReadGameCommandLine(QApplication::arguments());
    if (command.outcome != GameCommandLine::Play) return Finish(command);
  }
  SingleLevelPicture = command.levelPicture;

  // The name a desktop shows for the program (its window class and desktop entry). No display
  // name is set, so window captions stay exactly as the windows set them.
  QApplication::setApplicationName("Gulpo");
  QGuiApplication::setDesktopFileName("gulpo");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(HeroPicture())));

  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();
  Form1 form(*audio);
  frmDialog dialog(&form);
  frmAbout about(&form);
  form.UseDialogs(dialog, about);
  form.show();
  return app.exec();
}
