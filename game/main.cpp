// The game's entry: the application, the audio device, the game window and its two dialogs.

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>

#include "game/Mun.h"
#include "game/Mun3.h"
#include "game/mun2.h"
#include "platform/i_paths.h"
#include "platform/i_sound.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The name a desktop shows for the program (its window class and desktop entry). No display
  // name is set, so window captions stay exactly as the windows set them.
  QApplication::setApplicationName("Gulpo");
  QGuiApplication::setDesktopFileName("gulpo");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(HeroPicture())));

  // The pictures, levels and sounds: beside the program in the run tree, or in the share
  // folder of an installed program. Without them the game could show nothing but errors.
  std::string error;
  const std::string dataDir =
      FindDataDir(ProgramDirOf(QCoreApplication::applicationFilePath().toStdString()), "images", error);
  if (dataDir.empty()) {
    const std::string text = "The game's pictures, levels and sounds cannot be found:\n" + error;
    std::fprintf(stderr, "Munchy: %s\n", text.c_str());
    QMessageBox::critical(nullptr, "Gulpo", QString::fromStdString(text));
    return 1;
  }

  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();
  Form1 form(*audio, dataDir);
  frmDialog dialog(&form);
  frmAbout about(&form);
  form.UseDialogs(dialog, about);
  form.show();
  return app.exec();
}
