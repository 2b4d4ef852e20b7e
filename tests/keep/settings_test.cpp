// The remembered options: both on without a file, each choice kept in the config folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/keep/choice_store.h"
#include "game/keep/window_choice_store.h"
#include "tests/support/options_file.h"

using namespace munchy::game::keep;
using munchy::testing::OptionsFileName;

namespace {

TEST(ChoiceStore, BothOnWithoutAFileAndEveryChoiceKept) {
  ChoiceStore store;
  // $XDG_CONFIG_HOME/Munchy/Gulpo.conf: each save must leave the file there.
  const QString file = OptionsFileName();
  QFile::remove(file);
  EXPECT_EQ(store.Load(), (SoundChoices{true, true}));
  const SoundChoices cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
  for (const SoundChoices& c : cases) {
    SCOPED_TRACE(std::to_string(c.soundFx) + std::to_string(c.music));
    store.Save(c);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(ChoiceStore().Load(), c) << "a second run reads it";
  }
  QFile::remove(file);
}

// The volumes and the game speed: the original without a file, what the game writes read back,
// and a hand-edited value that is not one of them taken as the original and said.
TEST(ChoiceStore, VolumesAndGameSpeedReadBackAndAHandEditedOneOutOfRangeIsSaid) {
  ChoiceStore store;
  QFile::remove(OptionsFileName());
  EXPECT_EQ(store.LoadVolumes(), (Volumes{100, 100}));
  EXPECT_EQ(store.LoadGameSpeed(), 100);
  store.SaveVolumes({0, 55});
  store.SaveGameSpeed(70);
  store.Save({false, true});
  EXPECT_EQ(ChoiceStore().LoadVolumes(), (Volumes{0, 55})) << "a second run reads them";
  EXPECT_EQ(ChoiceStore().LoadGameSpeed(), 70);
  EXPECT_EQ(ChoiceStore().Load(), (SoundChoices{false, true})) << "beside the sound choices, each kept";

  const struct {
    const char* name;
    const char* file;
    Volumes volumes;
    int speed;
    std::vector<std::string> said;  // without the file's name
  } cases[] = {
      {"as the game writes them", "[Options]\nEffectsVolume=0\nMusicVolume=100\nGameSpeed=50\n", {0, 100}, 50, {}},
      {"a volume past 100 and a speed below 50", "[Options]\nEffectsVolume=101\nGameSpeed=49\n", {100, 100}, 100,
       {"Options/EffectsVolume: \"101\" is not a volume from 0 to 100; 100 is used",
        "Options/GameSpeed: \"49\" is not a game speed from 50 to 100; 100 is used"}},
      {"signs, spaces and words", "[Options]\nEffectsVolume=-5\nMusicVolume=loud\nGameSpeed=\"70 \"\n", {100, 100}, 100,
       {"Options/EffectsVolume: \"-5\" is not a volume from 0 to 100; 100 is used",
        "Options/MusicVolume: \"loud\" is not a volume from 0 to 100; 100 is used",
        "Options/GameSpeed: \"70 \" is not a game speed from 50 to 100; 100 is used"}},
      {"a percent sign and a list", "[Options]\nMusicVolume=50%\nGameSpeed=70, 85\n", {100, 100}, 100,
       {"Options/MusicVolume: \"50%\" is not a volume from 0 to 100; 100 is used",
        "Options/GameSpeed: \"70, 85\" is not a game speed from 50 to 100; 100 is used"}},
      {"a control character", "[Options]\nGameSpeed=7\x1b\n", {100, 100}, 100,
       {"Options/GameSpeed: \"7\\x1B\" is not a game speed from 50 to 100; 100 is used"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      QFile f(OptionsFileName());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.file);
    }
    std::vector<std::string> said;
    EXPECT_EQ(ChoiceStore().LoadVolumes(&said), c.volumes);
    EXPECT_EQ(ChoiceStore().LoadGameSpeed(&said), c.speed);
    std::vector<std::string> expected;
    for (const std::string& line : c.said) expected.push_back(OptionsFileName().toStdString() + ": " + line);
    EXPECT_EQ(said, expected);
  }
  QFile::remove(OptionsFileName());
}

// A choice kept as true or false (Window/FullScreen, Window/HighContrast), read from a file.
struct FlagCase {
  const char* name;
  const char* file;  // the options file as a player left it
  bool on;           // the choice read
  const char* said;  // the line said, without the file's name; "" for none
};

// Leaves each case's file as the options file and reads the choice with read, which says into
// the vector it is given.
void ExpectFlagsRead(std::span<const FlagCase> cases, const std::function<bool(std::vector<std::string>*)>& read) {
  // Each test runs in a process of its own, in a fresh home: the options folder is not there yet.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(OptionsFileName()).absolutePath()));
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      QFile f(OptionsFileName());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.file);
    }
    std::vector<std::string> said;
    EXPECT_EQ(read(&said), c.on);
    std::vector<std::string> expected;
    if (*c.said) expected.push_back(OptionsFileName().toStdString() + ": " + c.said);
    EXPECT_EQ(said, expected);
  }
}

TEST(WindowChoiceStore, FullScreenOnlyForAPlainYesAndAnythingElseSaid) {
  const FlagCase cases[] = {
      {"nothing kept", "", false, ""},
      {"as the game writes it", "[Window]\nZoom=2\nFullScreen=true\n", true, ""},
      {"off", "[Window]\nFullScreen=false\n", false, ""},
      {"one", "[Window]\nFullScreen=1\n", true, ""},
      {"capitals and spaces", "[Window]\nFullScreen= TRUE \n", true, ""},
      {"maybe", "[Window]\nFullScreen=maybe\n", false,
       "Window/FullScreen: \"maybe\" is neither true nor false; the game opens in a window"},
      {"yes", "[Window]\nFullScreen=yes\n", false,
       "Window/FullScreen: \"yes\" is neither true nor false; the game opens in a window"},
      {"empty", "[Window]\nFullScreen=\n", false,
       "Window/FullScreen: \"\" is neither true nor false; the game opens in a window"},
      {"a list", "[Window]\nFullScreen=true, false\n", false,
       "Window/FullScreen: \"true, false\" is neither true nor false; the game opens in a window"},
      {"a control character", "[Window]\nFullScreen=true\x1b\n", false,
       "Window/FullScreen: \"true\\x1B\" is neither true nor false; the game opens in a window"},
  };
  WindowChoiceStore store;
  ExpectFlagsRead(cases, [](std::vector<std::string>* said) { return WindowChoiceStore().Load(said).fullScreen; });
  testing::internal::CaptureStderr();
  WindowChoiceStore().Load();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Munchy: " + OptionsFileName().toStdString() +
                ": Window/FullScreen: \"true\\x1B\" is neither true nor false; the game opens in a window.\n");
  store.Save({2, true});
  EXPECT_EQ(WindowChoiceStore().Load(), (WindowChoices{2, true})) << "what the game writes reads back";
  QFile::remove(OptionsFileName());
}

TEST(WindowChoiceStore, HighContrastOffUnlessKeptAsOnAndAnythingElseSaid) {
  const FlagCase cases[] = {
      {"nothing kept", "", false, ""},
      {"as the game writes it", "[Window]\nHighContrast=true\n", true, ""},
      {"off", "[Window]\nHighContrast=false\n", false, ""},
      {"one, in capitals and spaces", "[Window]\nHighContrast= 1 \n", true, ""},
      {"only full screen", "[Window]\nFullScreen=true\n", false, ""},
      {"yes", "[Window]\nHighContrast=yes\n", false,
       "Window/HighContrast: \"yes\" is neither true nor false; the game shows its usual colours"},
      {"a control character", "[Window]\nHighContrast=true\x1b\n", false,
       "Window/HighContrast: \"true\\x1B\" is neither true nor false; the game shows its usual colours"},
  };
  ExpectFlagsRead(cases, [](std::vector<std::string>* said) { return WindowChoiceStore().HighContrast(said); });
  // Each choice kept leaves the others as they were.
  QFile::remove(OptionsFileName());
  WindowChoiceStore store;
  store.SaveHighContrast(true);
  store.Save({3, true});
  EXPECT_TRUE(WindowChoiceStore().HighContrast());
  store.SaveHighContrast(false);
  EXPECT_FALSE(WindowChoiceStore().HighContrast());
  EXPECT_EQ(WindowChoiceStore().Load(), (WindowChoices{3, true}));
  QFile::remove(OptionsFileName());
}

}  // namespace
