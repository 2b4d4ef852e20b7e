// Game > Level Set... > Install... with a chosen archive: installed and said so, asked before a
// set of the same name is replaced (No leaves it whole), and a refused archive said in a box.

#include "game/window/install_set_flow.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>

#include "tests/support/set_archive_maker.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"

using namespace munchy::testing;
using munchy::game::ui::InstallArchiveAsking;

namespace {

namespace fs = std::filesystem;

TEST(InstallSetFlow, AsksBeforeReplacingAndSaysWhatHappened) {
  TempFolder files;
  files.Write("mine.zip", MakeArchive(GoodSetEntries("Mine", 2)));
  files.Write("broken.zip", MakeArchive(GoodSetEntries("Mine", 2)).substr(0, 100));
  const std::string sets = files.Path("sets") + "/";
  fs::create_directories(sets);
  const std::string kept = sets + "Mine/grid9.dat";  // only the old copy has it

  struct Case {
    const char* what;
    const char* archive;
    QMessageBox::StandardButton answer;  // to the question, if one is asked
    bool installed;
    std::vector<QString> boxes;          // the start of each box's text, in order
    bool oldCopyKept;
  };
  const std::vector<Case> cases = {
      {"first install", "mine.zip", QMessageBox::NoButton, true, {"Installed the level set \"Mine\" in "}, false},
      {"again, answered No", "mine.zip", QMessageBox::No, false, {"A level set named \"Mine\" is already installed"}, true},
      {"again, answered Yes", "mine.zip", QMessageBox::Yes, true,
       {"A level set named \"Mine\" is already installed", "Installed the level set \"Mine\""}, false},
      {"a cut archive", "broken.zip", QMessageBox::NoButton, false, {QString::fromStdString(files.Path("broken.zip"))}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (fs::exists(sets + "Mine")) files.Write("sets/Mine/grid9.dat", "old");
    ModalCatcher catcher([&c](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      if (QAbstractButton* b = box->button(c.answer)) b->click();
      else box->accept();
    });
    QWidget parent;
    EXPECT_EQ(InstallArchiveAsking(parent, files.Path(c.archive), sets), c.installed);
    ASSERT_EQ(catcher.seen.size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i) EXPECT_TRUE(catcher.seen[i].text.startsWith(c.boxes[i])) << catcher.seen[i].text.toStdString();
    EXPECT_TRUE(fs::exists(sets + "Mine/grid2.dat"));
    if (std::string(c.what) != "first install") {
      EXPECT_EQ(fs::exists(kept), c.oldCopyKept);
    }
  }
}

// An install that put the new set in place but could not tidy what lay beside it says so in the
// same box: here an old set that an install cut short moved aside, whose place a file has taken
// since, so that it is neither put back nor removed; the box names the folder it is in.
TEST(InstallSetFlow, WhatTheInstallCouldNotTidyIsNamedInTheBox) {
  TempFolder files;
  files.Write("mine.zip", MakeArchive(GoodSetEntries("Mine", 2)));
  const std::string sets = files.Path("sets") + "/";
  files.Write("sets/.Caves.old-abcd1234/grid1.dat", "old");
  files.Write("sets/Caves", "a file in the set's place");
  ModalCatcher catcher([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    box->accept();
  });
  QWidget parent;
  EXPECT_TRUE(InstallArchiveAsking(parent, files.Path("mine.zip"), sets));
  ASSERT_EQ(catcher.seen.size(), 1u);
  const QString& said = catcher.seen[0].text;
  EXPECT_TRUE(said.startsWith("Installed the level set \"Mine\"")) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromStdString("the level set \"Caves\" is in " + sets + ".Caves.old-abcd1234")))
      << said.toStdString();
  EXPECT_TRUE(fs::exists(sets + ".Caves.old-abcd1234/grid1.dat")) << "the old set is left where it is";
}

}  // namespace
