// Options > Volume... in the window: its sliders set the audio device's volumes as they move (an
// effect heard when the effects' slider is let go or stepped, the music playing while its slider
// moves), OK keeps them with the options and Cancel puts them back, the dialog opens again on
// what was kept, a running game is held while it is open, and every control has a name a screen
// reader says and a label. The loudness itself is measured in tests/sound.

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <functional>

#include "game/keep/choice_store.h"
#include "game/rules/sound.h"
#include "game/window/volume_dialog.h"
#include "tests/support/game_window_probe.h"
#include "tests/support/log_lines.h"
#include "tests/support/options_file.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using namespace munchy::game::keep;
using munchy::testing::CountLines;
using munchy::testing::GameWindowProbe;
using munchy::testing::NoneOf;
using munchy::testing::OptionsFileName;

namespace {

class VolumeWindow : public WindowTest {
 protected:
  void SetUp() override {
    QFile::remove(OptionsFileName());
    folder.WriteSprites();
    WriteLevelSet(folder.Folder() + "levels", 1);
  }
  void TearDown() override {
    WindowTest::TearDown();
    QFile::remove(OptionsFileName());
  }
  void MakeWindowWith(ChoiceStore* choices) {
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{choices});
    GameWindowProbe::OpenSound(*window);
    dialog = std::make_unique<MessageDialog>();
    about = std::make_unique<AboutBox>();
    window->UseDialogs(*dialog, *about);
  }

  // Opens Options > Volume... and hands the dialog to work, which closes it.
  void WithVolumeDialog(const std::function<void(VolumeDialog&)>& work) {
    bool seen = false;
    ModalCatcher catcher([&](QWidget* w) {
      auto* volume = qobject_cast<VolumeDialog*>(w);
      if (!volume) return AnswerOk(w);
      if (seen) return;
      seen = true;
      work(*volume);
      if (volume->isVisible()) volume->reject();
    });
    QAction* item = MenuItem(*window, 1, "Volume...");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(seen) << "the dialog showed";
  }
  static QSlider& Effects(VolumeDialog& d) { return *Control<QSlider>(d, "effectsVolume"); }
  static QSlider& Music(VolumeDialog& d) { return *Control<QSlider>(d, "musicVolume"); }
  static void Press(VolumeDialog& d, QDialogButtonBox::StandardButton which) {
    Control<QDialogButtonBox>(d, "buttons")->button(which)->click();
  }
};

TEST_F(VolumeWindow, TheSlidersSetTheVolumesOkKeepsThemCancelPutsThemBackAndReopeningShowsThem) {
  ChoiceStore store;
  MakeWindowWith(&store);
  EXPECT_EQ(CountLines(log, "Audio PlayerVolumes 100 100"), 1) << "the original loudness without a kept choice";
  log.clear();
  WithVolumeDialog([&](VolumeDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Volume");
    EXPECT_EQ(Effects(d).value(), 100);
    EXPECT_EQ(Music(d).value(), 100);
    EXPECT_EQ(Control<QLabel>(d, "effectsFigure")->text(), "100 %");
    // A key's step, as the keyboard moves it: the effect is heard at once at its new volume.
    Effects(d).setValue(50);
    EXPECT_EQ(Control<QLabel>(d, "effectsFigure")->text(), "50 %");
    // The volume first: the effect that follows sounds at it, once.
    EXPECT_EQ(log, (std::vector<std::string>{"Audio PlayerVolumes 50 100", "Audio PlaySample pickup.wav"}));
    // Dragged, the effect waits for the slider to be let go; the volume follows at once.
    log.clear();
    Effects(d).setSliderDown(true);
    Effects(d).setValue(40);
    Effects(d).setValue(35);
    EXPECT_EQ(CountLines(log, "Audio PlaySample pickup.wav"), 0);
    EXPECT_EQ(CountLines(log, "Audio PlayerVolumes 35 100"), 1);
    Effects(d).setSliderDown(false);
    EXPECT_EQ(CountLines(log, "Audio PlaySample pickup.wav"), 1);
    Music(d).setValue(30);
    EXPECT_EQ(log.back(), "Audio PlayerVolumes 35 30");
    EXPECT_EQ(Control<QLabel>(d, "musicFigure")->text(), "30 %");
    Press(d, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(store.LoadVolumes(), (Volumes{35, 30})) << "kept with the options";
  EXPECT_EQ(log.back(), "Audio PlayerVolumes 35 30");

  // Opened again it shows them; Cancel puts back what it opened with and keeps nothing new.
  log.clear();
  WithVolumeDialog([&](VolumeDialog& d) {
    EXPECT_EQ(Effects(d).value(), 35);
    EXPECT_EQ(Music(d).value(), 30);
    EXPECT_EQ(Control<QLabel>(d, "musicFigure")->text(), "30 %");
    Music(d).setValue(90);
    Effects(d).setValue(0);
    Press(d, QDialogButtonBox::Cancel);
  });
  EXPECT_EQ(log.back(), "Audio PlayerVolumes 35 30");
  EXPECT_EQ(store.LoadVolumes(), (Volumes{35, 30}));

  // The next run hands the kept volumes to the device before it opens, and shows them.
  window.reset();
  log.clear();
  MakeWindowWith(&store);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "Audio PlayerVolumes 35 30");
  WithVolumeDialog([&](VolumeDialog& d) {
    EXPECT_EQ(Effects(d).value(), 35);
    EXPECT_EQ(Music(d).value(), 30);
  });
  // The Sound FX and Music items are left as they were.
  EXPECT_TRUE(GameWindowProbe::OptionMark(*window, SoundFxOption));
  EXPECT_TRUE(GameWindowProbe::OptionMark(*window, MusicOption));
}

TEST_F(VolumeWindow, EveryControlHasANameAScreenReaderSaysAndALabel) {
  MakeWindowWith(nullptr);
  WithVolumeDialog([&](VolumeDialog& d) {
    for (QSlider* slider : {&Effects(d), &Music(d)}) {
      SCOPED_TRACE(slider->objectName().toStdString());
      EXPECT_FALSE(slider->accessibleName().isEmpty());
      EXPECT_EQ(slider->minimum(), 0);
      EXPECT_EQ(slider->maximum(), 100);
      const QList<QLabel*> labels = d.findChildren<QLabel*>();
      EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == slider; }), 1);
    }
    EXPECT_EQ(Effects(d).accessibleName(), "Effects volume");
    EXPECT_EQ(Music(d).accessibleName(), "Music volume");
    for (QAbstractButton* button : Control<QDialogButtonBox>(d, "buttons")->buttons())
      EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
  });
}

// While the dialog is open a running game is held as under every box, and the music's slider
// lets the held song play so that its volume is heard; closing holds it again before the game
// plays on. On the title the last game's song plays from its start and stops; music switched
// off stays silent, and so do effects switched off.
TEST_F(VolumeWindow, AGameIsHeldWhileItIsOpenAndTheSongPlaysAsTheMusicsSliderMoves) {
  MakeWindowWith(nullptr);
  MenuItem(*window, 0, "Start")->trigger();
  Session& s = session();
  ASSERT_EQ(s.game.State, stPlaying);
  log.clear();
  WithVolumeDialog([&](VolumeDialog& d) {
    EXPECT_EQ(s.game.State, stSuspended);
    EXPECT_FALSE(GameWindowProbe::GameTimer(*window).isActive());
    EXPECT_EQ(log, std::vector<std::string>{"Audio PauseSong worn_all.mod"});
    Music(d).setValue(60);
    Music(d).setValue(70);
    EXPECT_EQ(CountLines(log, "Audio ResumeSong worn_all.mod"), 1) << "once, however far it moves";
    Press(d, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(s.game.State, stPlaying);
  EXPECT_TRUE(GameWindowProbe::GameTimer(*window).isActive());
  const std::vector<std::string> after(log.end() - 2, log.end());
  EXPECT_EQ(after, (std::vector<std::string>{"Audio PauseSong worn_all.mod", "Audio ResumeSong worn_all.mod"}))
      << "held again, then resumed with the game";

  // On the title, the song of the game played last.
  MenuItem(*window, 0, "End")->trigger();
  log.clear();
  WithVolumeDialog([&](VolumeDialog& d) {
    EXPECT_TRUE(log.empty());
    Music(d).setValue(20);
    EXPECT_EQ(CountLines(log, "Audio PlaySong worn_all.mod"), 1);
    Press(d, QDialogButtonBox::Ok);
  });
  EXPECT_EQ(log.back(), "Audio StopAllSongs");

  // Off means off.
  MenuItem(*window, 1, "Music")->trigger();
  MenuItem(*window, 1, "Sound FX")->trigger();
  log.clear();
  WithVolumeDialog([&](VolumeDialog& d) {
    Music(d).setValue(80);
    Effects(d).setValue(80);
    Press(d, QDialogButtonBox::Ok);
  });
  // Nothing is heard, and the device still takes the volumes the sliders end at.
  EXPECT_TRUE(NoneOf(log, {"Audio PlaySample*", "Audio PlaySong*", "Audio ResumeSong*"}));
  EXPECT_EQ(CountLines(log, "Audio PlayerVolumes 100 80"), 1);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "Audio PlayerVolumes 80 80");
}

TEST_F(VolumeWindow, WithoutAnAudioDeviceTheItemIsGreyed) {
  audio.OpenSucceeds = false;
  ModalCatcher catcher;  // the one box saying so
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{});
  EXPECT_FALSE(MenuItem(*window, 1, "Volume...")->isEnabled()) << "until the device opens";
  GameWindowProbe::OpenSound(*window);
  EXPECT_FALSE(MenuItem(*window, 1, "Volume...")->isEnabled());
}

}  // namespace
