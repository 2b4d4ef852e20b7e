// Text from files, archives and the shared score table shown as it is written: Qt takes any text
// that looks like HTML for rich text, so an archive's entry name could draw a green "installed"
// line into a refusal, or a player's name could restyle the score table.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "bidi_controls.h"
#include "game/keep/high_score_book.h"
#include "game/replay/replay_file.h"
#include "game/window/command_line.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/install_set_flow.h"
#include "tests/support/game_window_probe.h"
#include "tests/support/set_archive_maker.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"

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
    window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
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
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, &book});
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
  ASSERT_TRUE(WaitForBoxes(catcher));
  ASSERT_EQ(catcher.seen.size(), 1u);
  ASSERT_EQ(names.size(), 2u) << "the name in the table and the set's name above it";
  for (const BoxSeen& name : names) {
    SCOPED_TRACE(name.text.toStdString());
    EXPECT_EQ(name.format, Qt::PlainText);
  }
}

// A right-to-left override in a player's name or a set's reverses what follows it: "ann<RLO>
// 0009" would read as a score of 9000. The box writes such controls out.
TEST(PlainText, HighScoresWriteOutBidirectionalControls) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/highscores.txt";
  {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << "Gulpo high scores 1\n"
           "500\t2\t2026-01-01T10:00:00.000\tann\u202E0009\n"
           "400\t2\t2026-01-01T10:00:00.000\t\u2067bob\u2069\u200F\u061C\n"
           "300\t2\t2026-01-01T10:00:00.000\t\u202Bcy\u202C\u200E\u202D\u202A\u2066\u2068\n";
  }
  HighScoreBook book(path);
  HighScoresDialog box;
  box.NameSet(QString::fromUtf8("Castles\u202Eseltsac"), false);
  std::vector<QString> shown;
  ModalCatcher catcher([&](QWidget* w) {
    shown.push_back(w->windowTitle());
    for (QLabel* label : w->findChildren<QLabel*>()) shown.push_back(label->text());
    if (const char* shots = std::getenv("MUNCHY_SCREENSHOT_DIR")) w->grab().save(QString(shots) + "/high_scores_bidi.png");
    w->close();
  });
  QWidget owner;
  box.OpenTable(book.Table(), owner);
  ASSERT_TRUE(QTest::qWaitFor([&] { return catcher.seen.size() == 1 && !box.isVisible(); }, 5000));
  ASSERT_EQ(catcher.seen.size(), 1u);
  for (const QString& text : shown) EXPECT_FALSE(munchy::test::HoldsBidiControl(text)) << text.toStdString();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "ann\\u202E0009"), shown.end()) << "the name written out";
  EXPECT_NE(std::find(shown.begin(), shown.end(), "High Scores: Castles\\u202Eseltsac"), shown.end());
}

// --verify-replay prints the file's name and what is wrong with it: a right-to-left override in
// either, or in the set's name the replay holds, is printed written out.
TEST(PlainText, VerifyReplayPrintsBidirectionalControlsWrittenOut) {
  TempFolder files;
  munchy::game::replay::Replay replay;
  replay.program = "0.1";
  replay.recordedAt = "2027-01-01T10:00:00Z";
  replay.levels.setName = "Castles\u202Eseltsac";
  replay.levels.setHash = std::string(64, 'a');
  replay.outcome = munchy::game::replay::ReplayOutcome{0, 1, 0, 0};
  replay.commands.push_back(munchy::game::RecordedCommand{0, {munchy::game::Command::Start}});
  files.Write("evil\u202Egnp.replay", munchy::game::replay::FormatReplay(replay));
  munchy::game::ui::GameCommandLine command;
  command.outcome = munchy::game::ui::GameCommandLine::VerifyReplay;
  command.replay = files.Path("evil\u202Egnp.replay");
  const munchy::game::ui::GameCommandLine done = munchy::game::ui::VerifyReplayFromCommandLine(command);
  EXPECT_EQ(done.exitCode, 1);
  const QString err = QString::fromStdString(done.err);
  EXPECT_FALSE(munchy::test::HoldsBidiControl(err)) << done.err;
  EXPECT_NE(done.err.find("evil\\u202Egnp.replay cannot be played: "), std::string::npos) << done.err;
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
