// Text from files, archives and the shared score table shown as it is written: Qt takes any text
// that looks like HTML for rich text, so an archive's entry name could draw a green "installed"
// line into a refusal, or a player's name could restyle the score table.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/keep/high_score_book.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/install_set_flow.h"
#include "tests/support/set_archive_maker.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"
#include "tests/support/game_window_probe.h"

using namespace munchy::testing;
using munchy::game::keep::HighScoreBook;
using munchy::game::ui::GameWindow;
using munchy::game::ui::HighScoresDialog;
using munchy::game::ui::InstallArchiveAsking;
using munchy::game::ui::WindowStores;

namespace {

const QString kMarkup = "<h2 style=\"color:green\">The level set was installed.</h2>";

struct BoxSeen {
  QString text;
  Qt::TextFormat format = Qt::AutoText;
};

TEST(PlainText, InstallBoxesShowNamesAndReasonsAsWritten) {
  TempFolder files;
  const std::string markup = kMarkup.toStdString();
  // An entry whose name is markup: refused, and the refusal names it.
  std::vector<ArchiveEntry> evil = GoodSetEntries("Evil", 1);
  evil.push_back({"Evil/" + markup, "x", ArchiveEntry::File, {}});
  files.Write("evil.zip", MakeArchive(evil));
  // A set whose folder is named in markup (no "/" in it): installed, and the box names it.
  const std::string folderMarkup = "<h2 style=\"color:green\">Done";
  files.Write("named.zip", MakeArchive(GoodSetEntries(folderMarkup, 1)));
  files.Write(markup.substr(0, 3) + "b>x.zip", "not an archive");
  const std::string sets = files.Path("sets") + "/";
  std::filesystem::create_directories(sets);

  struct Case {
    const char* what;
    std::string archive;
    bool installed;
    QString shown;  // a part of the box's text, as it must read
  };
  const std::vector<Case> cases = {
      {"an entry named in markup", files.Path("evil.zip"), false, QString::fromStdString("Evil/" + markup)},
      {"a set named in markup", files.Path("named.zip"), true,
       QString::fromStdString("Installed the level set \"" + folderMarkup + "\"")},
      {"an archive named in markup", files.Path("<h2b>x.zip"), false, "<h2b>x.zip was not installed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BoxSeen> boxes;
    ModalCatcher catcher([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      boxes.push_back({box->text(), box->textFormat()});
      if (std::string(c.what) == "an entry named in markup") {
        const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR");
        if (shots != nullptr) box->grab().save(QString(shots) + "/install_refusal_box.png");
      }
      box->accept();
    });
    QWidget parent;
    EXPECT_EQ(InstallArchiveAsking(parent, c.archive, sets), c.installed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].format, Qt::PlainText);
    EXPECT_TRUE(boxes[0].text.contains(c.shown)) << boxes[0].text.toStdString();
  }
}

TEST_F(WindowTest, HighScoresShowNamesFromTheSharedTableAsWritten) {
  QTemporaryDir dir;
  const QString table = dir.path() + "/highscores.txt";
  {
    HighScoreBook book(table);
    window = std::make_unique<GameWindow>(audio, folder.Dir(), nullptr, WindowStores{nullptr, &book});
    GameWindowProbe::OpenSound(*window);
    window->RecordScore(1200, 3);
    window.reset();
  }
  // Another copy of the game, or a stranger, wrote a name in markup into the shared file.
  HighScoreBook reread(table);
  munchy::game::keep::HighScoreTable edited = reread.Table();
  ASSERT_EQ(edited.Entries().size(), 1u);
  munchy::game::keep::ScoreEntry entry = edited.Entries()[0];
  entry.name = kMarkup.toStdString();
  entry.score = 5000;
  edited.Add(entry);
  std::filesystem::remove(table.toStdString());
  {
    std::ofstream out(table.toStdString(), std::ios::binary);
    out << edited.Serialise();
  }
  HighScoreBook book(table);
  window = std::make_unique<GameWindow>(audio, folder.Dir(), nullptr, WindowStores{nullptr, &book});
  GameWindowProbe::OpenSound(*window);
  std::vector<BoxSeen> names;
  ModalCatcher catcher([&](QWidget* w) {
    if (auto* d = qobject_cast<HighScoresDialog*>(w)) {
      d->NameSet(kMarkup, false);
      for (QLabel* label : d->findChildren<QLabel*>())
        if (label->text().contains("<h2")) names.push_back({label->text(), label->textFormat()});
    }
    w->close();
  });
  MenuItem(*window, 0, "High Scores")->trigger();
  ASSERT_EQ(catcher.seen.size(), 1u);
  ASSERT_EQ(names.size(), 2u) << "the name in the table and the set's name above it";
  for (const BoxSeen& name : names) {
    SCOPED_TRACE(name.text.toStdString());
    EXPECT_EQ(name.format, Qt::PlainText);
  }
}

TEST_F(WindowTest, ErrorBoxShowsItsTextAsWritten) {
  MakeWindow();
  std::vector<BoxSeen> boxes;
  ModalCatcher catcher([&](QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) boxes.push_back({box->text(), box->textFormat()});
    AnswerOk(w);
  });
  window->ShowError("Level 2 of \"" + kMarkup.toStdString() + "\" cannot be played");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].format, Qt::PlainText);
  EXPECT_EQ(boxes[0].text, "Level 2 of \"" + kMarkup + "\" cannot be played");
}

}  // namespace
