// What a screen reader is told of the game, read through Qt's accessibility interfaces as it
// reads them: the status labels by their meaning ("Pills: 1 of 171") for a table of games, the
// announcer's lines for a game played step by step (a life lost, a level reached, power on and
// off, the end of the game, a pause and the resume; nothing for a pill or a point), the demo
// unannounced and a replay watched announced, and the message boxes' caption, words and picture.

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "game/replay/replay_store.h"
#include "game/rules/status_bar.h"
#include "game/rules/transitions.h"
#include "game/replay/replay_watch.h"
#include "game_window_probe.h"
#include "translation/translators.h"
#include "window_fixture.h"

using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

// The platform says a window's new state back a little after the window set it: that echo is let
// through here, so that a later step does not take a stale "minimised" for the player's.
void SettleWindowState() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString Read(QObject* object, QAccessible::Text what = QAccessible::Name) {
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(object);
  return element ? element->text(what) : QStringLiteral("(no interface)");
}

// Each line the announcer says, as a screen reader hears it: its accessible name at each change.
class Heard {
 public:
  explicit Heard(GameWindow& window) {
    auto* announcer = window.findChild<QStatusBar*>("Announcer");
    EXPECT_NE(announcer, nullptr);
    if (!announcer) return;
    QObject::connect(announcer, &QStatusBar::messageChanged, announcer, [this, announcer](const QString& message) {
      // A line said twice is cleared between: the empty name is not a line.
      if (!message.isEmpty()) lines.push_back(Read(announcer).toStdString());
    });
  }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  std::vector<std::string> lines;
};

class ScreenReader : public WindowTest {
 protected:
  void SetUp() override {
    WriteLevelSet(folder.Folder() + "levels", 2);
    folder.WriteSprites();
  }
  QAction* Item(const char* text, int menu = 0) {
    QAction* item = MenuItem(*window, menu, text);
    EXPECT_NE(item, nullptr) << text;
    return item;
  }
  // The first cell of the maze with this pill ('*' or '#'); {0, 0} when there is none.
  std::pair<int, int> PillAt(char pill) {
    for (int row = 1; row <= munchy::level::kGridRows; ++row)
      for (int column = 1; column <= munchy::level::kGridColumns; ++column)
        if (session().game.PillGrid[row][column] == pill) return {row, column};
    ADD_FAILURE() << "no pill " << pill;
    return {0, 0};
  }
  void Eat(char pill) {
    const auto [row, column] = PillAt(pill);
    EatPill(session(), row, column);
  }
};

TEST_F(ScreenReader, StatusLabelsReadWhatTheirFiguresCount) {
  MakeWindow();
  struct Case {
    const char* what;
    std::int32_t eaten, total, level, lives, score;
    int powerTag;  // -1: no power mode
    std::vector<const char*> names;  // pills, level, lives, score, and the countdown when shown
    const char* pillsShown;
  };
  const Case cases[] = {
      {"a game under way", 1, 171, 1, 2, 125, 3, {"Pills: 1 of 171", "Level: 1", "Lives: 2", "Score: 125", "Power: 7 seconds"}, "001/171"},
      {"the countdown's last second", 40, 152, 12, 1, 1234567, 9,
       {"Pills: 40 of 152", "Level: 12", "Lives: 1", "Score: 1234567", "Power: 1 second"}, "040/152"},
      {"the countdown run out", 152, 152, 3, 3, 0, 10,
       {"Pills: 152 of 152", "Level: 3", "Lives: 3", "Score: 0", "Power: 0 seconds"}, "152/152"},
      {"more pills than three digits", 999, 1234, 9999, 0, 20, -1, {"Pills: 999 of 1234", "Level: 9999", "Lives: 0", "Score: 20"}, "999/1234"},
  };
  // At creation, as the title shows them.
  const std::vector<const char*> atCreation = {"Pills: 0 of 0", "Level: 1", "Lives: 3", "Score: 0"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Read(GameWindowProbe::StatusLabelWidget(*window, static_cast<StatusLabel>(i))), atCreation[i]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game& g = session().game;
    g.PillsEaten = c.eaten;
    g.PillsTotal = c.total;
    g.Level = c.level;
    g.Lives = c.lives;
    g.Score = c.score;
    g.PowerSecondsPassed = c.powerTag < 0 ? 0 : c.powerTag;
    window->SetPowerLabelVisible(c.powerTag >= 0);
    UpdateStatus(session());
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      QLabel* label = GameWindowProbe::StatusLabelWidget(*window, static_cast<StatusLabel>(i));
      EXPECT_EQ(Read(label), c.names[i]) << label->objectName().toStdString();
    }
    // What the labels show stays as it always was.
    EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, PillsLabel)->text(), c.pillsShown);
    EXPECT_EQ(GameWindowProbe::StatusLabelWidget(*window, ScoreLabel)->text(), QString::number(c.score));
  }
}

TEST_F(ScreenReader, TheAnnouncerSaysWhatMattersOfAGameAndNothingOfAPill) {
  MakeWindow();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ModalCatcher catcher;
  Heard heard(*window);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::function<std::vector<std::string>()> said;
  };
  auto none = [] { return std::vector<std::string>{}; };
  const std::vector<Step> steps = {
      {"Game > Start", [&] { Item("Start")->trigger(); }, none},
      {"a pill eaten", [&] { Eat('*'); }, none},
      {"points scored", [&] {
         session().game.Score += 50;
         UpdateStatus(session());
       }, none},
      {"Game > Pause", [&] { Item("Pause")->trigger(); }, [] { return std::vector<std::string>{"Game paused"}; }},
      {"Game > Pause again", [&] { Item("Pause")->trigger(); }, [] { return std::vector<std::string>{"Game resumed"}; }},
      {"a power pill eaten", [&] { Eat('#'); }, [] { return std::vector<std::string>{"Power mode on"}; }},
      {"the countdown's seconds", [&] { for (int i = 0; i < kPowerSeconds; ++i) PowerTick(session()); }, none},
      {"the countdown run out", [&] { PowerTick(session()); }, [] { return std::vector<std::string>{"Power mode off"}; }},
      {"a life lost", [&] { LoseLife(session()); }, [] { return std::vector<std::string>{"Life lost: 2 lives left"}; }},
      {"the next level", [&] { NextLevel(session()); }, [] { return std::vector<std::string>{"Level 2"}; }},
      {"the window minimised", [&] {
         window->showMinimized();
         SettleWindowState();
       }, [] { return std::vector<std::string>{"Game paused"}; }},
      {"the window back, and Game > Pause", [&] {
         window->showNormal();
         SettleWindowState();
         Item("Pause")->trigger();
       }, [] { return std::vector<std::string>{"Game resumed"}; }},
      {"another life lost", [&] { LoseLife(session()); }, [] { return std::vector<std::string>{"Life lost: 1 life left"}; }},
      {"the last life lost", [&] { LoseLife(session()); },
       [&] { return std::vector<std::string>{"Game over. Score: " + std::to_string(session().game.Score)}; }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // A box the step showed is answered, as the player would, before the next.
    EXPECT_TRUE(WaitForAnswer(session()));
    EXPECT_EQ(heard.Take(), step.said());
  }
  EXPECT_EQ(session().game.State, stIdle);
  // The boxes of the lost lives and the end, answered as they came.
  EXPECT_EQ(catcher.seen.size(), 3u);
}

TEST_F(ScreenReader, AGameWonIsSaidWithItsScore) {
  MakeWindow();
  ModalCatcher catcher;
  Heard heard(*window);
  Item("Start")->trigger();
  NextLevel(session());
  EXPECT_EQ(heard.Take(), std::vector<std::string>{"Level 2"});
  // The last pill of the last level.
  session().game.PillsEaten = session().game.PillsTotal - 1;
  Eat('*');
  EXPECT_EQ(heard.Take(), std::vector<std::string>{"Game completed! Score: " + std::to_string(session().game.Score)});
  EXPECT_EQ(session().game.State, stIdle);
}

TEST_F(ScreenReader, TheTitlesDemoPlaysUnannouncedAReplayWatchedIsSaid) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  munchy::game::replay::ReplayStore replays(data.path() + "/replays", data.path());
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{nullptr, nullptr, nullptr, &replays});
  GameWindowProbe::OpenSound(*window);
  // A game of the player's, paused and played on, recorded.
  Item("Start")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 2; }, 5000));
  Item("Pause")->trigger();
  Item("Pause")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return session().ticksApplied >= 4; }, 5000));
  Item("End")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return replays.ListNames().size() == 1; }, 5000));
  const std::string path = replays.PathOf(replays.ListNames()[0]);

  Heard heard(*window);
  struct Case {
    GameWindow::WatchKind kind;
    std::vector<std::string> said;
  };
  const Case cases[] = {{GameWindow::WatchKind::Demo, {}},
                        {GameWindow::WatchKind::Replay, {"Game paused", "Game resumed"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    ASSERT_EQ(window->BeginWatch(path, c.kind, munchy::platform::Links::NotFollowed), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Watch() && window->Watch()->Finished(); }, 10000));
    window->StopWatching();
    EXPECT_EQ(heard.Take(), c.said);
  }
}

TEST_F(ScreenReader, MessageBoxesTellTheirCaptionWordsAndPicture) {
  MakeWindow();
  struct Case {
    MessageKind kind;
    const char* picture;
    const char* caption;
    const char* words;
    const char* pictureName;
    const char* pictureSays;  // a word its description holds
  };
  const Case cases[] = {
      {mkLifeLost, "dl_lostlife.bmp", "Oh Dear!", "Eaten by a hungry ghost!", "A ghost has caught Gulpo", "Ouch!"},
      {mkGameOver, "dl_died.bmp", "Oh Dear!", "Gulpo's quest has ended!", "Gulpo's grave", "R.I.P."},
      {mkLevelComplete, "dl_lcomp.bmp", "Congratulations!", "Level Completed!", "Gulpo, well fed", "Well done!"},
      {mkGameComplete, "dl_gcomp.bmp", "Congratulations!", "Game Completed!", "Gulpo, the champion", "Champion!"},
  };
  for (const bool pictureThere : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.picture) + (pictureThere ? "" : ", missing"));
      if (pictureThere)
        folder.WritePicture(c.picture, 257, 249, QColor(0, 120, 0));
      else
        folder.Remove(c.picture);
      ASSERT_TRUE(dialog->Prepare(c.kind, *window, session().folders));
      EXPECT_EQ(Read(dialog.get()), c.caption);
      EXPECT_EQ(Read(dialog.get(), QAccessible::Description), c.words);
      EXPECT_EQ(Read(Control<QTextEdit>(*dialog, "messageText")), c.words);
      // The button that holds the focus says the words too.
      auto* ok = Control<QPushButton>(*dialog, "okButton");
      EXPECT_EQ(Read(ok), "OK");
      EXPECT_EQ(Read(ok, QAccessible::Description), c.words);
      auto* picture = Control<QLabel>(*dialog, "picture");
      if (pictureThere) {
        EXPECT_EQ(Read(picture), c.pictureName);
        EXPECT_TRUE(Read(picture, QAccessible::Description).contains(c.pictureSays))
            << Read(picture, QAccessible::Description).toStdString();
      } else {
        // Read as what the picture's place shows: which picture is missing, and why.
        EXPECT_EQ(Read(picture), picture->text());
        EXPECT_TRUE(picture->text().contains(c.picture)) << picture->text().toStdString();
        EXPECT_EQ(Read(picture, QAccessible::Description), "");
      }
    }
  }
}

// A message picture is drawn with its words in the language in force: its description quotes
// them as the picture shows them.
TEST_F(ScreenReader, APicturesDescriptionQuotesItsWordsAsThePictureOfTheLanguageDrawsThem) {
  munchy::translation::Translators german("Munchy");
  ASSERT_EQ(german.Install("de", TRANSLATIONS_DIR), "de");
  MakeWindow();
  folder.WritePicture("dl_lostlife.bmp", 257, 249, Qt::green);
  ASSERT_TRUE(dialog->Prepare(mkLifeLost, *window, session().folders));
  const QString word = QCoreApplication::translate("Pictures", "Ouch!");
  ASSERT_NE(word, "Ouch!") << "the German translation has the picture's word";
  // In the language's own quotation marks: German writes „Autsch!“.
  EXPECT_TRUE(Read(Control<QLabel>(*dialog, "picture"), QAccessible::Description).contains(word))
      << Read(Control<QLabel>(*dialog, "picture"), QAccessible::Description).toStdString();
}

TEST_F(ScreenReader, TheAboutBoxSaysWhatItsPictureShows) {
  AboutBox box;
  auto* picture = Control<QLabel>(box, "picture");
  EXPECT_EQ(Read(picture), "Gulpo");
  EXPECT_TRUE(Read(picture, QAccessible::Description).contains("yellow disc"));
}

}  // namespace
