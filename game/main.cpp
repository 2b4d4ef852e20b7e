// The game's entry: the application, the audio device, the stores that outlive a run, the
// game window and its two dialogs.

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <memory>

#include "game/Mun.h"
#include "game/Mun3.h"
#include "game/mun2.h"
#include "game/munscorebook.h"
#include "game/munsettings.h"
#include "platform/i_sound.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The name a desktop shows for the program (its window class and desktop entry). No display
  // name is set, so window captions stay exactly as the windows set them.
  QApplication::setApplicationName("Gulpo");
  QGuiApplication::setDesktopFileName("gulpo");
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(HeroPicture())));

  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();
  // Remembered options in ~/.config/Gulpo/Gulpo.conf, high scores in ~/.local/share/Gulpo/.
  ChoiceStore choices;
  HighScoreBook scores(HighScoreBook::DefaultPath());
  Form1 form(*audio, {}, nullptr, FormStores{&choices, &scores});
  // The two dialogs are made right after the first paint, which need not wait for them.
  std::unique_ptr<frmDialog> dialog;
  std::unique_ptr<frmAbout> about;
  form.AfterFirstPaint([&] {
    dialog = std::make_unique<frmDialog>(&form);
    about = std::make_unique<frmAbout>(&form);
    form.UseDialogs(*dialog, *about);
  });
  form.show();
  return app.exec();
}
