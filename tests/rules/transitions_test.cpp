// Starting, ending, pausing and holding a game, and losing a life; every box ending the command
// that shows it, the game waiting on it with its timers off, and its answer running the rest.
#include "game/rules/transitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/command.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

using Transitions = GameFixture;

// Only StartCommand runs before the checks, so it must set up all of these values itself. The song
// is loaded before the game timer goes on and played after it, and the repaint comes last.
TEST_F(Transitions, StartLoadsLevelOneThenTimerPlayingAndMusic) {
  StartCommand(session);
  EXPECT_EQ(game.State, stPlaying);
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(game.Lives, 3);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(game.PillsTotal, kRingPills);
  EXPECT_EQ(game.MusicFile, "tune.mod");
  EXPECT_TRUE(game.GameTimerEnabled);
  EXPECT_FALSE(game.PowerMode);
  EXPECT_TRUE(host.Errors.empty());
  EXPECT_TRUE(InOrder(host.Log, {"Pause unchecked", "PowerTimer off", "PowerLabel hidden", "Audio LoadSong tune.mod",
                                 "GameTimer on", "Audio PlaySong tune.mod", "Repaint"}));
  // A game start leaves the status labels as they were.
  EXPECT_TRUE(host.Lines("Label").empty());
}

// What the running game is doing when it is started again; both flags are applied on top of a
// playing game.
struct RunningCase {
  const char* name;
  bool paused;
  bool power;
};

// A start has to work from a running game without an End before it: the old game is taken down
// first, then the new one is set up as if from the title.
TEST_F(Transitions, StartWhileAGameRunsStopsItsCountdownTimerAndMusicFirst) {
  const RunningCase cases[] = {
      {"playing", false, false},
      {"playing in power mode", false, true},
      {"paused in power mode", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    // None of these is a starting value, so a start that kept one would show: level 4 must become
    // 1, score 1234 must become 0 and 1 life must become 3.
    game.Level = 4;
    game.Score = 1234;
    game.Lives = 1;
    // Power mode begins before the pause, so the last row restarts a held game whose countdown was
    // already under way.
    if (c.power) StartPowerMode(session);
    if (c.paused) PauseCommand(session);
    host.Log.clear();

    StartCommand(session);
    EXPECT_EQ(game.State, stPlaying);
    EXPECT_EQ(game.Level, 1);
    EXPECT_EQ(game.Lives, 3);
    EXPECT_EQ(game.Score, 0);
    EXPECT_FALSE(host.Paused);
    EXPECT_FALSE(game.PowerMode);
    EXPECT_FALSE(host.PowerVisible);
    EXPECT_FALSE(host.PowerTimerOn);
    // The same order holds for all three rows, so the stops are expected even when the game is
    // paused or has no countdown. The old song is stopped and freed before it is loaded again, and
    // the game timer comes back on only after the load.
    EXPECT_TRUE(InOrder(host.Log, {"PowerTimer off", "GameTimer off", "Audio StopAllSongs", "Pause unchecked",
                                   "Audio FreeSong tune.mod", "Audio LoadSong tune.mod", "GameTimer on",
                                   "Audio PlaySong tune.mod", "Repaint"}));
  }
}

// End is given the fullest state to clear: a game in power mode that is also paused. The log is
// emptied just before it, so the exact comparison below sees End's calls alone.
TEST_F(Transitions, EndReturnsToTheTitleAndKeepsThePauseMark) {
  StartPlaying();
  StartPowerMode(session);
  PauseCommand(session);
  host.Log.clear();
  EndCommand(session);
  EXPECT_EQ(game.State, stIdle);
  EXPECT_FALSE(game.PowerMode);
  EXPECT_FALSE(host.GameTimerOn);
  EXPECT_FALSE(host.PowerTimerOn);
  // The game is idle now but its mark is still shown. That pair is the starting point of the
  // second row in the pause test below.
  EXPECT_TRUE(host.Paused);
  // End's own steps, whole and in their order: the countdown, the ticks, the music, the title.
  EXPECT_EQ(host.Log, (std::vector<std::string>{"PowerTimer off", "PowerLabel hidden", "GameTimer off",
                                                "Audio StopAllSongs", "Repaint"}));
  // The next start removes the mark.
  StartCommand(session);
  EXPECT_FALSE(host.Paused);
}

// State and mark are separate fields because they can disagree, as in a held game without a mark
// or an idle game with one.
struct PauseCase {
  const char* name;
  GameState state;
  bool checked;
  GameState stateAfter;
  bool checkedAfter;
  bool timerAfter;
  std::vector<std::string> log;  // every call, in order: the pause or resume first, the mark last
};

// The mark chooses the direction and the state decides whether there is anything to do. Without a
// mark, a playing game is paused; with one, a held game is resumed. If mark and state disagree in
// a game that is not idle, only the mark is flipped, and an idle game changes neither.
TEST_F(Transitions, PauseItemFollowsItsCheckMark) {
  const PauseCase cases[] = {
      {"idle: nothing", stIdle, false, stIdle, false, false, {}},
      {"idle with a mark left by End: nothing", stIdle, true, stIdle, true, false, {}},
      {"playing: pause", stPlaying, false, stSuspended, true, false,
       {"GameTimer off", "PowerTimer off", "Audio PauseSong tune.mod", "Pause checked"}},
      {"paused: resume", stSuspended, true, stPlaying, false, true,
       {"GameTimer on", "Audio ResumeSong tune.mod", "Pause unchecked"}},
      {"held without a mark: the mark is set, the game stays held", stSuspended, false, stSuspended, true, false,
       {"Pause checked"}},
      {"playing with a mark: the mark goes, the game plays on", stPlaying, true, stPlaying, false, true,
       {"Pause unchecked"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    // The state is reached through PauseGame or EndGame and the mark is then set by hand, which
    // allows pairs that the menu commands would not produce directly.
    if (c.state == stSuspended) {
      PauseGame(session);
    } else if (c.state == stIdle) {
      EndGame(session);
    }
    // Both copies of the mark are set together here, the game's own and the one the host shows.
    // The test of the host's mark below sets them apart.
    game.PauseMarked = host.Paused = c.checked;
    host.Log.clear();

    PauseCommand(session);
    EXPECT_EQ(game.State, c.stateAfter);
    EXPECT_EQ(host.Paused, c.checkedAfter);
    EXPECT_EQ(host.GameTimerOn, c.timerAfter);
    EXPECT_EQ(game.GameTimerEnabled, c.timerAfter);
    // An exact comparison, so the two idle rows also prove that no call at all is made.
    EXPECT_EQ(host.Log, c.log);
  }
}

// A command that holds a playing game while its box is open: the state before, during, after.
struct HoldCase {
  const char* name;
  GameState state;
  // Expected twice: inside the host's callback as the box opens, and after the command has
  // returned with the box still unanswered.
  GameState during;
  GameState after;
};

// The pause is the game's own: what the host shows on its menu never decides it. A pause by
// Game > Pause or by leaving the window is undone by the next Game > Pause, and the window shows
// the frame meanwhile, even when the host's mark says otherwise (another game's, or none).
TEST_F(Transitions, ThePauseIsTheGamesWhateverTheHostShows) {
  // A way of pausing; the functions use the fixture's session by reference, so both rows act on
  // the same game.
  struct Case {
    const char* name;
    std::function<void()> pause;
  };
  const Case cases[] = {
      {"Game > Pause", [&] { PauseCommand(session); }},
      {"leaving the window", [&] { PauseOnLeaving(session); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    c.pause();
    ASSERT_EQ(game.State, stSuspended);
    EXPECT_TRUE(game.PauseMarked);
    EXPECT_TRUE(host.Paused) << "the mark is shown";
    // Only the host's copy is cleared and game.PauseMarked stays true. If the command went by the
    // host, it would see a held game without a mark, set the mark and leave the game held, as in
    // the pause table above.
    host.Paused = false;
    // The addresses are compared: the window must be given the frame itself, not a picture that
    // looks like it.
    EXPECT_EQ(&WindowPicture(session), &pictures.FrameImage);
    PauseCommand(session);
    EXPECT_EQ(game.State, stPlaying);
    EXPECT_FALSE(game.PauseMarked);
    EXPECT_FALSE(host.Paused);
    EndGame(session);
  }
}

// Opening the box and answering it are two separate steps. AboutCommand holds the game and
// returns; the answer lets it go on, but only if it was playing when the box opened.
TEST_F(Transitions, AboutHoldsAPlayingGameOnlyWhileTheBoxIsOpen) {
  const HoldCase cases[] = {
      {"playing", stPlaying, stSuspended, stPlaying},
      {"paused by the player", stSuspended, stSuspended, stSuspended},
      {"idle", stIdle, stIdle, stIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    if (c.state == stSuspended) PauseCommand(session);
    if (c.state == stIdle) EndGame(session);
    // True only in the row paused by the player, where the mark has to survive the box.
    const bool mark = host.Paused;
    GameState seen = stIdle;
    // Starts as true, so that the check below fails if the callback never runs. In the idle row
    // the expected state equals the starting value of seen, so the state alone would not tell.
    bool timerSeen = true;
    host.OnAbout = [&] {
      seen = game.State;
      timerSeen = host.GameTimerOn;
    };
    host.Log.clear();

    AboutCommand(session);
    // The callback refers to locals of this loop pass, so it is removed before they go out of
    // scope.
    host.OnAbout = nullptr;
    EXPECT_EQ(host.Abouts, 1);
    EXPECT_EQ(seen, c.during);
    EXPECT_FALSE(timerSeen) << "no tick may run while the box is open";
    EXPECT_EQ(game.Waiting, Box::About);
    EXPECT_EQ(game.State, c.during) << "the game waits on the box";
    // Until this answer the game stays held; the box has to be named in it.
    Apply(session, Command::AnswerTo(Box::About));
    EXPECT_EQ(game.Waiting, Box::None);
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(host.GameTimerOn, c.after == stPlaying);
    EXPECT_EQ(host.Paused, mark) << "the about box leaves the Pause mark alone";
    if (c.state != stPlaying) {
      // A game not running is neither paused nor resumed: the box is all that happens.
      EXPECT_EQ(host.Log, (std::vector<std::string>{"About"}));
    }
    // The host belongs to the fixture and outlives the row, so its count is reset for the next
    // one.
    host.Abouts = 0;
  }
}

struct LoseLifeCase {
  const char* name;
  int level;
  int lives;
  int score;
  // Calls looked for in this order, not the whole log. The rows at level 3 leave out the first
  // calls that end power mode, though power mode is on in them too.
  std::vector<std::string> order;
  GameState after;
};

// A lost life is one transition in two halves. LoseLife stops the timers, updates lives and score,
// plays the sound and shows the box; the answer then either puts the game back in play or ends it
// and records the score.
TEST_F(Transitions, LoseLifeScoresThenLivesThenSoundThenDialog) {
  const LoseLifeCase cases[] = {
      {"level 1, lives left", 1, 3, 0,
       {"PowerTimer off", "PowerLabel hidden", "GameTimer off", LabelLine(LivesLabel, "2"), LabelLine(ScoreLabel, "25"),
        "Audio PlaySample lostlife.wav", "Dialog 0", "Repaint", "GameTimer on"},
       stPlaying},
      {"level 3, lives left", 3, 2, 1000,
       {"GameTimer off", LabelLine(LivesLabel, "1"), LabelLine(ScoreLabel, "1075"), "Audio PlaySample lostlife.wav",
        "Dialog 0", "Repaint", "GameTimer on"},
       stPlaying},
      {"level 3, last life", 3, 1, 1000,
       {"GameTimer off", LabelLine(LivesLabel, "0"), LabelLine(ScoreLabel, "1075"), "Audio StopAllSongs",
        "Audio PlaySample dead.wav", "Dialog 1", "Score 1075 level 3", "PowerTimer off", "GameTimer off",
        "Audio StopAllSongs", "Repaint"},
       stIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    // Power mode is on in every row, so each loss also has to end the countdown.
    StartPowerMode(session);
    game.Level = c.level;
    game.Lives = c.lives;
    game.Score = c.score;
    // Away from the start place and moving, so that the return to 240, 272 with no direction can
    // be seen.
    game.PlayerX = 304;
    game.PlayerDir = dirRight;
    host.Log.clear();
    GameState during = stIdle;
    bool timersDuring = true;
    // Called while the box is being shown, to catch the state and the two timers at that moment.
    host.OnDialog = [&](MessageKind) {
      during = game.State;
      timersDuring = host.GameTimerOn || host.PowerTimerOn;
    };

    LoseLife(session);
    host.OnDialog = nullptr;
    // The last line must begin with "Dialog ", so LoseLife makes no logged call after the box. The
    // repaint, the timer and the score record all wait for the answer.
    EXPECT_EQ(host.Log.back().rfind("Dialog ", 0), 0u) << "the box ends the transition";
    EXPECT_EQ(game.Waiting, c.after == stIdle ? Box::GameOver : Box::LifeLost);
    // The log is not emptied in between, so the order checked next runs across both halves of the
    // transition.
    AnswerBoxes(session);
    EXPECT_TRUE(InOrder(host.Log, c.order));
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(during, stSuspended);
    EXPECT_FALSE(timersDuring);
    EXPECT_FALSE(game.PowerMode);
    // A lost life adds 25 points times the level: 0 becomes 25 at level 1 and 1000 becomes 1075 at
    // level 3. The last life counts too, so the recorded score is 1075.
    EXPECT_EQ(game.Score, c.score + c.level * 25);
    EXPECT_EQ(game.Lives, c.lives - 1);
    EXPECT_EQ(host.Lines("Score ").size(), c.after == stIdle ? 1u : 0u) << "only a game's end records its score";
    if (c.after == stPlaying) {
      // Back at the start, with the music playing on throughout.
      EXPECT_EQ(game.PlayerX, 240);
      EXPECT_EQ(game.PlayerY, 272);
      EXPECT_EQ(game.PlayerDir, dirNone);
      EXPECT_EQ(CountLines(host.Log, "Audio StopAllSongs"), 0);
      EXPECT_TRUE(host.GameTimerOn);
    } else {
      EXPECT_FALSE(host.GameTimerOn);
    }
  }
}

TEST_F(Transitions, LostLifeKeepsEatenPillsAndRestoresTheFrame) {
  StartPlaying();
  // The arguments follow the grid's index order, so this empties PillGrid[9][7]. The neighbour at
  // [9][5] is left alone, to show that only eaten pills stay gone.
  EatPill(session, 9, 7);
  EatPill(session, 9, 6);
  pictures.FrameImage.Fill(0x123456);  // sprites drawn everywhere
  LoseLife(session);
  AnswerBoxes(session);
  EXPECT_EQ(game.PillGrid[9][7], ' ');
  EXPECT_EQ(game.PillGrid[9][6], ' ');
  EXPECT_EQ(game.PillGrid[9][5], '*');
  EXPECT_EQ(game.PillsEaten, 2);
  // The frame is the playfield again: no trace of what was drawn on it.
  ASSERT_EQ(pictures.FrameImage.Width(), pictures.PlayfieldImage.Width());
  ASSERT_EQ(pictures.FrameImage.Height(), pictures.PlayfieldImage.Height());
  int stale = 0;
  // Looks for the fill colour anywhere in the frame, since a partial redraw would leave some of it
  // behind.
  for (Pixel p : pictures.FrameImage.Pixels())
    if (p == 0x123456) ++stale;
  EXPECT_EQ(stale, 0);
  // The missing fill colour alone would also fit a blank frame; this pixel ties the frame to the
  // playfield.
  EXPECT_EQ(pictures.FrameImage.GetPixel(600, 400), pictures.PlayfieldImage.GetPixel(600, 400));
}

// The two positions tell whether the rest of the tick was carried out after the box or dropped.
struct ContactCase {
  const char* name;
  int lives;
  GameState after;
  int ghost2X;   // where ghost 2 is after the tick
  int playerX;   // where the hero is after the tick
};

// The hero and ghost 1 share a row, 12 apart, so the tick brings a contact at the first ghost.
// With a life left, ghosts 2 and 4 end at 20, four on from the 16 they were given, and the hero is
// at its start place, 240. With the last life gone, they stay at 16 and the hero at 236.
TEST_F(Transitions, ContactThatEndsTheGameEndsTheTick) {
  const ContactCase cases[] = {
      // Lives left: the others take their step of this tick from their start places.
      {"lives left", 2, stPlaying, 20, 240},
      // The last life: nobody after the touching ghost moves.
      {"last life", 1, stIdle, 16, 236},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    game.Lives = c.lives;
    game.PlayerX = 236;
    game.PlayerY = 272;
    game.PlayerDir = dirLeft;
    // Ghosts are counted from 1; this one touches the hero, and the loop below parks 2 to 4 far
    // away from both.
    game.Ghosts[1] = Ghost{248, 272, dirLeft};
    for (int i = 2; i <= 4; ++i) game.Ghosts[i] = Ghost{16, 16, dirRight};
    GameTick(session);
    // The box stops the tick at the touching ghost: the others move with its answer.
    EXPECT_EQ(game.Waiting, c.after == stIdle ? Box::GameOver : Box::LifeLost);
    // Holds in both rows: before the answer, the tick has not gone past the touching ghost,
    // whatever the answer will bring.
    EXPECT_EQ(game.Ghosts[2].X, 16);
    AnswerBoxes(session);
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(game.Lives, c.lives - 1);
    EXPECT_EQ(host.Dialogs.back(), c.after == stIdle ? mkGameOver : mkLifeLost);
    EXPECT_EQ(game.Ghosts[2].X, c.ghost2X);
    EXPECT_EQ(game.Ghosts[4].X, c.ghost2X);
    EXPECT_EQ(game.PlayerX, c.playerX);
  }
}

TEST_F(Transitions, TickDoesNothingUnlessPlaying) {
  for (GameState s : {stIdle, stSuspended}) {
    SCOPED_TRACE(s == stIdle ? "idle" : "held");
    StartPlaying();
    if (s == stIdle) EndGame(session);
    if (s == stSuspended) PauseGame(session);
    // A copy, taken once the game has stopped; a reference would compare the ghost with itself
    // after the tick.
    const auto ghost = game.Ghosts[1];
    host.Log.clear();
    GameTick(session);
    EXPECT_EQ(game.Ghosts[1].X, ghost.X);
    EXPECT_EQ(game.Ghosts[1].Y, ghost.Y);
    EXPECT_TRUE(host.Log.empty());
  }
}

// The way on from a box must depend on its answer, not on its picture. Both outcomes are tried
// with the picture failing: first a loss with lives left, then the last life in the same game.
TEST_F(Transitions, MissingDialogPictureDoesNotStickTheGame) {
  host.DialogPictureLoads = false;
  StartPlaying();
  LoseLife(session);
  AnswerBoxes(session);
  EXPECT_EQ(game.State, stPlaying);
  EXPECT_TRUE(host.GameTimerOn);
  EXPECT_EQ(game.PlayerX, 240);
  // The first loss left the game playing, so this second one goes straight down the game over
  // path.
  game.Lives = 1;
  LoseLife(session);
  AnswerBoxes(session);
  EXPECT_EQ(game.State, stIdle);
  EXPECT_EQ(host.Log.back(), "Repaint");
}

TEST_F(Transitions, MissingSpriteKeepsTheGameIdleUntilTheNextStart) {
  // Removed before the start, which is where the loss of the picture has to be noticed and
  // reported.
  RemoveFile("images/ghost.bmp");
  StartCommand(session);
  // Stops the test here if there is no error, because the next line reads the first one.
  ASSERT_EQ(host.Errors.size(), 1u);
  EXPECT_NE(host.Errors[0].find("ghost.bmp"), std::string::npos) << host.Errors[0];
  EXPECT_EQ(game.Waiting, Box::Error);
  // Unlike the answer to a lost life, this one sets nothing going: the game stays idle with its
  // timer off.
  Apply(session, Command::AnswerTo(Box::Error));
  EXPECT_EQ(game.State, stIdle);
  EXPECT_FALSE(host.GameTimerOn);
  EXPECT_EQ(host.Repaints, 0) << "the failed start does not repaint, before its box's answer or after";
  EXPECT_EQ(CountLines(host.Log, "Audio PlaySong tune.mod"), 0);

  // Another sprite's picture is copied into the missing one's place, so that the next start finds
  // a file it can load.
  std::filesystem::copy_file(PathOf("images/bghost.bmp"), PathOf("images/ghost.bmp"),
                             std::filesystem::copy_options::overwrite_existing);
  StartCommand(session);
  EXPECT_EQ(game.State, stPlaying);
  // Still the one error from the failed start, so the second start read the pictures again and
  // reported nothing.
  EXPECT_EQ(host.Errors.size(), 1u);
}

}  // namespace

namespace {

// A way for a game to stop; the session is passed in, so the functions capture nothing.
struct EndCase {
  const char* name;
  std::function<void(Session&)> end;
  std::vector<std::string> order;  // empty: no score recorded
};

// Game over comes through LoseLife, which first adds 25 points times level 2, so 2050 is recorded.
// Completion adds nothing and records 2000. Ending or restarting from the menu records no score.
TEST_F(Transitions, GameOverAndCompletionRecordTheScoreAfterTheirDialogEndOnlyStops) {
  const EndCase cases[] = {
      {"game over", [](Session& session) { session.game.Lives = 1; LoseLife(session); }, {"Dialog 1", "Score 2050 level 2", "Repaint"}},
      {"game completed", [](Session& session) { CompleteGame(session); }, {"GameTimer off", "Dialog 3", "Score 2000 level 2", "Repaint"}},
      {"Game > End", [](Session& session) { EndCommand(session); }, {}},
      {"Game > Start again", [](Session& session) { StartCommand(session); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    game.Level = 2;
    game.Score = 2000;
    // Starts as true, so a row that expects a box fails if none is shown. The two menu rows do not
    // check it.
    bool timerDuring = true;
    host.OnDialog = [&](MessageKind) { timerDuring = host.GameTimerOn; };
    c.end(session);
    host.OnDialog = nullptr;
    EXPECT_TRUE(host.Lines("Score ").empty()) << "recorded after the box's answer, not before";
    AnswerBoxes(session);
    const auto recorded = host.Lines("Score ");
    if (c.order.empty()) {
      EXPECT_TRUE(recorded.empty());
    } else {
      EXPECT_EQ(recorded.size(), 1u);
      EXPECT_TRUE(InOrder(host.Log, c.order));
      EXPECT_FALSE(timerDuring);
      EXPECT_EQ(game.State, stIdle);
    }
  }
}

// The same hold as for the about box: the command stops a playing game, and only the answer to the
// table sets it going again.
TEST_F(Transitions, HighScoresHoldAPlayingGameOnlyWhileTheTableIsOpen) {
  const HoldCase cases[] = {
      {"playing", stPlaying, stSuspended, stPlaying},
      {"paused by the player", stSuspended, stSuspended, stSuspended},
      {"idle", stIdle, stIdle, stIdle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    if (c.state == stSuspended) PauseCommand(session);
    if (c.state == stIdle) EndGame(session);
    // The mark before the table opens; the hold must not change it, though it does suspend a
    // playing game.
    const bool mark = host.Paused;
    GameState seen = stIdle;
    bool timersSeen = true;
    host.OnHighScores = [&] {
      seen = game.State;
      // Either timer would do harm here: one moves the game and the other runs down the countdown
      // behind the table.
      timersSeen = host.GameTimerOn || host.PowerTimerOn;
    };
    host.Log.clear();
    HighScoresCommand(session);
    host.OnHighScores = nullptr;
    EXPECT_EQ(host.Lines("HighScores").size(), 1u);
    EXPECT_EQ(seen, c.during);
    EXPECT_FALSE(timersSeen);
    EXPECT_EQ(game.Waiting, Box::HighScores);
    Apply(session, Command::AnswerTo(Box::HighScores));
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(host.GameTimerOn, c.after == stPlaying);
    EXPECT_EQ(host.Paused, mark);
  }
}

// Here state and mark come from the commands themselves and are not set by hand; markBefore only
// states what they should have given.
struct LeaveCase {
  const char* name;
  GameState state;
  bool markBefore;
  GameState after;
  bool markAfter;
  std::vector<std::string> log;  // every call, in order: Game > Pause's own on a running game, else none
};

// Leaving is not a toggle. Game > Pause would resume a game that is already paused, while
// PauseOnLeaving must leave it held and make no call.
TEST_F(Transitions, LeavingPausesOnlyARunningGameAsGamePauseDoes) {
  const LeaveCase cases[] = {
      {"playing", stPlaying, false, stSuspended, true,
       {"GameTimer off", "PowerTimer off", "Audio PauseSong tune.mod", "Pause checked"}},
      {"paused by the player", stSuspended, true, stSuspended, true, {}},
      {"idle", stIdle, false, stIdle, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlaying();
    // Gives the countdown timer something to stop, and something to start again on the resume at
    // the end.
    StartPowerMode(session);
    if (c.state == stSuspended) PauseCommand(session);
    if (c.state == stIdle) EndGame(session);
    // Checks the setup before the call under test, so a wrong starting mark is not taken for a
    // fault in leaving.
    ASSERT_EQ(host.Paused, c.markBefore);
    host.Log.clear();
    PauseOnLeaving(session);
    EXPECT_EQ(game.State, c.after);
    EXPECT_EQ(host.Paused, c.markAfter);
    EXPECT_FALSE(host.GameTimerOn);
    EXPECT_FALSE(host.PowerTimerOn) << "the countdown stands still";
    EXPECT_EQ(host.Log, c.log);
    if (c.state == stPlaying) {
      // Coming back changes nothing by itself; Game > Pause resumes, countdown and all.
      PauseCommand(session);
      EXPECT_EQ(game.State, stPlaying);
      EXPECT_FALSE(host.Paused);
      EXPECT_TRUE(host.GameTimerOn);
      // The countdown comes back because power mode was still on. In the pause table above, which
      // resumes without power mode, only the game timer is switched on.
      EXPECT_TRUE(host.PowerTimerOn);
    }
  }
}

}  // namespace
