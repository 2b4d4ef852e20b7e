// The remembered options: both on without a file, each choice kept in the config folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>

#include "game/keep/choice_store.h"

using namespace munchy::game::keep;

namespace {

TEST(ChoiceStore, BothOnWithoutAFileAndEveryChoiceKept) {
  ChoiceStore store;
  const QString file = store.FileName();
  EXPECT_EQ(file, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Gulpo/Gulpo.conf");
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

}  // namespace
