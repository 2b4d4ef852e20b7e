#pragma once
// GameWindow, the game's main window: playfield, status bar, menus, keys and the two timers. It
// owns the session the rules play on and is their GameHost; main, tests and the benchmark make it.

#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/keep/choice_store.h"
#include "game/keep/key_bindings.h"
#include "game/replay/level_set_hash.h"
#include "game/replay/replay_file.h"
#include "game/rules/game_host.h"
#include "game/rules/game_speed.h"
#include "game/rules/session.h"
#include "game/window/level_check_seam.h"
#include "game/window/random_mazes_mode.h"
#include "game/window/score_books.h"
#include "game/window/watch_controller.h"
#include "game/window/watch_screen.h"
#include "level/set_folder.h"
#include "platform/audio_device.h"
#include "platform/file_io.h"
#include "platform/gamepad.h"

class QAction;
class QMenu;

namespace munchy::game::keep {
class HighScoreBook;
class HighScoreTable;
class WindowChoiceStore;
}  // namespace munchy::game::keep

namespace munchy::game::replay {
class ReplayStore;
class ReplayWatch;
}  // namespace munchy::game::replay

namespace munchy::game::ui {

class AboutBox;
class GameAnnouncer;
class GameRecorder;
class GamepadInput;
class GameView;
class HighScoresDialog;
class LevelSetDialog;
class MessageDialog;
class ReplaysDialog;
class StatusLabels;
class WindowZoom;

}  // namespace munchy::game::ui

namespace munchy::testing {
class GameWindowProbe;
}

namespace munchy::game::ui {

// What the window keeps beyond one run; main wires them. Either may be missing: then the
// Options start as the audio device allows and nothing is remembered, or finished games are
// not recorded and the high score table shows empty. Without window, the window's size is not
// remembered. Without replays, no game is recorded.
struct WindowStores {
  keep::ChoiceStore* choices = nullptr;
  keep::HighScoreBook* scores = nullptr;
  keep::WindowChoiceStore* window = nullptr;
  const replay::ReplayStore* replays = nullptr;
};

class GameWindow : public QMainWindow, public GameHost, private WatchScreen {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 640;
  static constexpr int kClientHeight = 492;
  // The window's caption, which also begins the captions of random mazes and of a replay watched.
  static constexpr const char* kCaption = "Zandor Gulpo";

  // appDir: the directory the game reads its images/, levels/ and audio/ from, with a
  // trailing "/"; empty means the program file's directory. singleLevelPicture: the one
  // level a game plays (its data file beside it); empty, the levels in levels/. SetUpGame
  // runs here. The audio device opens right after the window's first paint, so that the window
  // shows without waiting for it.
  explicit GameWindow(platform::AudioDevice& audio, const std::string& appDir = {}, QWidget* parent = nullptr,
                      WindowStores stores = {}, const std::string& singleLevelPicture = {});
  ~GameWindow() override;

  // The dialogs, created hidden after the window; until then no message dialog shows, and the
  // rules' boxes are answered as soon as the command that showed them has returned.
  void UseDialogs(MessageDialog& dialog, AboutBox& about);
  // Work that the first paint need not wait for (creating the dialogs): it runs right after
  // the window's first paint, with the audio device's opening, or at once once painted.
  void AfterFirstPaint(std::function<void()> work);
  // The game controllers: from now on they steer, start, pause and answer the message dialog.
  // Nothing changes when the system has none to offer.
  void UseGamepads(platform::Gamepads& pads);

  // New keys in force (Options > Controls... sets them and keeps them).
  void SetKeys(const keep::KeyBindings& keys);
  // --speed: the games of this run play at percent (50 to 100; game/rules/game_speed.h) until
  // Options > Game Speed chooses another; the remembered speed stays as it was. Ignored while a
  // game of the player's runs, as the menu's items are greyed then.
  void UseGameSpeed(int percent);

  // GameHost of the player's session. The rules' boxes open modal to the window and return at
  // once; each one's close is applied as its answer (Command::Answer). A replay watched plays on
  // a session of its own, whose host is the WatchController.
  void EnableGameTimer(bool on) override;
  void EnablePowerTimer(bool on) override;
  void ShowPauseMark(bool checked) override;
  void ShowOnWindow(const platform::Bitmap& source, const platform::Rect& r) override;
  void RepaintWindow() override;
  void SetLabelText(StatusLabel label, const std::string& text) override;
  void SetPowerLabelVisible(bool visible) override;
  bool PowerLabelVisible() const override;
  bool ShowMessageDialog(MessageKind kind) override;
  void ShowAbout() override;
  void ShowError(const std::string& text) override;
  void SetOption(OptionItem item, bool checked, bool enabled) override;
  std::string RecordScore(std::int32_t score, std::int32_t level) override;
  void ShowHighScores() override;

  // The level set Game > Start plays: the one in dir (a trailing "/"), or the game's own
  // levels when dir is empty; key names its score file (keep::HighScoreBook::PathForSet).
  // Each game starts on firstLevel. A game running now plays on in its own set; an idle
  // window takes the set at once.
  void UseLevelSet(const std::string& dir, const std::string& key, int firstLevel = 1);
  // The work of the Level Set dialog's Install... button; without it the button is hidden.
  void SetInstaller(std::function<void(QWidget& parent)> installer);

  // Game > Random Mazes (RandomMazesMode): a new game on the random mazes of MazeSeed(), their
  // scores in a table of their own (kRandomMazesScoreKey), the title naming the seed and level
  // while they play. The next Game > Start plays the chosen set again.
  void PlayRandomMazes();
  // --seed: the seed Game > Random Mazes plays; without it, the maze of the day's.
  void SetMazeSeed(std::uint32_t seed) { mazes_.SetSeed(seed); }
  std::uint32_t MazeSeed() const { return mazes_.Seed(); }
  static constexpr const char* kRandomMazesScoreKey = RandomMazesMode::kScoreKey;
  // A game of --level PICTURE keeps its scores in a table of that level's own (ScoreBooks).
  static constexpr const char* kOneLevelScoresKeyPrefix = ScoreBooks::kOneLevelKeyPrefix;

  // Whether the games started from now on are recorded into the replays store (on from the
  // start). Off: the game being recorded, if any, is kept as it stands first (GameRecorder).
  void RecordGames(bool on);
  // Watching (WatchController, game_window_watch.cpp). WatchReplay plays the replay in the file
  // at path in the window (Game > Replays..., the High Scores box, --replay); a replay that cannot
  // be played is refused with the reason. A link at path is followed only with Links::Follow,
  // for a path the user named (--replay, --timedemo); one taken from the replays' folder is not
  // (ReadReplayFile). BeginWatch starts one of a kind, the timer only for Replay and Demo:
  // "" or why not, with nothing changed. A Replay over a game of the player's asks first
  // (AskToEndGame): "" and no watch (Watch() null) when the player keeps the game. A watch plays
  // on a session of its own: the player's records, scores and pauses nothing meanwhile, and is
  // as it was when StopWatching puts the title back.
  using WatchKind = WatchController::Kind;
  void WatchReplay(const std::string& path, platform::Links links = platform::Links::NotFollowed);
  std::string BeginWatch(const std::string& path, WatchKind kind, platform::Links links);
  void StopWatching();
  replay::ReplayWatch* Watch() const { return watcher_->Watch(); }
  // The demo at path plays after a wait on the title with no key, click or controller input:
  // 30 s, or the milliseconds in MUNCHY_DEMO_IDLE_MS.
  void UseDemo(const std::string& path);

  // What chooses the window's size and full screen (Options > Window Size and Full Screen,
  // --zoom, --fullscreen); the views' Zoom() is the factor they draw at.
  WindowZoom& SizeAndFullScreen() { return *zoom_; }
  GameView& View() { return *view_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Minimising the window pauses a running game.
  void changeEvent(QEvent* event) override;
  // The window system asks for a paint of what it uncovered: WindowPicture first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The window tests and benchmarks read the session, the chosen set, the keys in force and the
  // client area's picture through it (tests/support/game_window_probe.h).
  friend class munchy::testing::GameWindowProbe;

  void SetUpGame(const std::string& appDir);
  void ShutDown();
  // InitSound, then the remembered choices on top of what the device allows.
  void StartSound();
  // The first paint is done: the audio device opens and the waiting work runs.
  void FirstPaintDone();
  void SaveChoices();
  // Options > Controls...: a running game holds while the dialog is open.
  void OpenControls();
  // Options > Volume... and Options > Game Speed (game_window_options.cpp): the items, after
  // Music; the dialog, a running game held while it is open; the player's volumes handed to the
  // device; a speed chosen and kept; the timers' periods, the menu's marks and whether it can be
  // chosen now (only with no game of the player's running), from the session's speed.
  void AddVolumeAndSpeedItems(QMenu& options);
  void OpenVolume();
  void UseVolumes(const keep::Volumes& volumes);
  void ChooseGameSpeed(int percent);
  void ShowGameSpeed();
  // A game of the player's is under way (playing, paused or between lives): not a replay watched.
  bool PlayersGameRuns() const;
  void BuildMenus();
  // Options > High Contrast, checked as the window's store remembers it.
  void AddHighContrastItem(QMenu& options);
  void CreateLabels();
  // The status labels over the picture, at its place and factor.
  void LayOutLabels();
  // The rules' WindowPicture into the window image, with nothing left of the previous one.
  void PaintWindowImage();
  // GameTimer's handler: one tick, unless the timer is making up for a late event.
  void GameTimerFired();
  // Game > Level Set...: the dialog, with the game held while it shows.
  void ChooseLevelSet();
  // The chosen set, when it changed, becomes the one the session plays.
  void TakeChosenSet();
  // The session plays the chosen set (or the one level of --level), from its first level.
  void PlayChosenSet();
  // Game > Start, from the menu or a controller: TakeChosenSet, then the start.
  void StartWithChosenSet();
  // Every start of a game of the player's, through the recorder.
  void StartRecordedGame();
  // The player closed the rules' box: its answer, when the game waits on it and no replay is
  // watched. AnswerSoon answers it once the command that showed it has returned (a box the
  // window cannot show).
  void AnswerBox(Box box);
  void AnswerSoon(Box box);
  // Game > High Scores' table (after a box that says what is wrong with it, if anything), and
  // its close: the answer, then the replay its Watch chose.
  void OpenHighScores(const keep::HighScoreTable& table);
  void HighScoresClosed();
  // Game > Replays...: the dialog, with the game held while it shows.
  void OpenReplays();
  // Before something other than Game > Start ends the player's game (a replay watched, Game >
  // Random Mazes): the game held and "End the current game?" asked. Yes ends it there (true);
  // No lets it play on, or stay paused where the player paused it (false). True at once when no
  // game of the player's runs.
  bool AskToEndGame() override;
  // Back from the random mazes to the chosen set.
  void LeaveRandomMazes();
  // The caption: kCaption, what random mazes add, and " - Paused" while the player's game is
  // paused; a replay watched says so instead.
  void UpdateTitle();
  // What the game is at now, told to the announcer after each change the rules make through the
  // window, with the message they show when they show one: said, but while the title's demo plays.
  void ObserveGame(std::optional<MessageKind> shown = std::nullopt);
  // The session the window shows: the watch's while one plays, else the player's.
  Session& ShownSession() const;
  // WatchScreen (game_window_watch.cpp): the watch shown on the window, the player's session
  // shown again after it.
  void ShowFrame(const platform::Bitmap& source, const platform::Rect& r) override;
  void RepaintScreen() override;
  void ShowLabel(StatusLabel label, const std::string& text) override;
  void ShowPowerLabel(bool visible) override;
  bool PowerLabelShown() const override;
  void ShowWatchChange(std::optional<MessageKind> shown) override;
  std::string ChosenSetDir() const override;
  void WatchBegun() override;
  void EndPlayersGame() override;
  void WatchStopped() override;
  void ShowWatchError(const std::string& text) override;
  // A menu's command: a replay being watched stops first.
  void PlayerCommand(Command command);

  platform::AudioDevice& audio_;
  Session session_;
  QImage windowImage_;  // what the client area shows, without the status bar picture and labels
  QImage statbar_;
  GameView* view_ = nullptr;
  WindowZoom* zoom_ = nullptr;
  // The timers are the window's children, found in its object tree by their names ("GameTimer",
  // "PowerTimer", "DemoIdle"), as the status labels are by theirs ("ScoreLabel"...).
  QTimer gameTimer_{this};
  QTimer powerTimer_{this};
  std::unique_ptr<StatusLabels> labels_;
  // What the player's session shows on the labels, and the power label's showing: theirs again
  // after a watch.
  std::array<std::string, kStatusLabelCount> labelTexts_;
  bool powerLabel_ = false;
  QAction* pauseItem_ = nullptr;
  GameAnnouncer* announcer_ = nullptr;
  std::array<QAction*, 2> optionItems_{};
  QAction* highContrastItem_ = nullptr;
  QAction* volumeItem_ = nullptr;
  QMenu* speedMenu_ = nullptr;
  std::array<QAction*, kGameSpeedChoices.size()> speedItems_{};
  // The player's volumes, in force on the audio device.
  keep::Volumes volumes_;
  MessageDialog* dialog_ = nullptr;
  Box dialogBox_ = Box::None;  // the box the message dialog shows
  AboutBox* about_ = nullptr;
  HighScoresDialog* highScores_ = nullptr;
  WindowStores stores_;
  // The set Game > Start plays; levelPicture, the one level of --level until a set is chosen.
  struct ChosenSet {
    std::string dir, key, name = level::kShippedSetName, levelPicture;
    int firstLevel = 1;
    bool pending = false;  // not yet the set the session plays
  } chosenSet_;
  ScoreBooks scores_;
  LevelSetDialog* setDialog_ = nullptr;
  LevelCheckCalls levelChecks_ = kRealLevelCheckCalls;  // the Level Set dialog's check of a level
  std::function<void(QWidget&)> installer_;
  RandomMazesMode mazes_;
  // The audio device waits for the first paint.
  bool soundPending_ = true;
  bool painted_ = false;
  std::vector<std::function<void()>> afterFirstPaint_;
  bool closed_ = false;
  keep::KeyBindings keys_ = keep::KeyBindings::Defaults();
  GamepadInput* gamepad_ = nullptr;
  std::chrono::steady_clock::time_point lastTick_{};
  std::unique_ptr<GameRecorder> recorder_;
  ReplaysDialog* replaysDialog_ = nullptr;
  std::unique_ptr<WatchController> watcher_;
};

}  // namespace munchy::game::ui
