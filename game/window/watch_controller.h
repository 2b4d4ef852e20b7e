#pragma once
// WatchController, the game window's watching of recorded games: a replay from a file (Game >
// Replays..., the High Scores box, --replay), the title's demo after a wait with no input, and
// --timedemo's run. Each watch plays on a session of its own, made by game/replay's
// SetUpReplaySession and stepped by a ReplayWatch, whose GameHost this is: the player's session
// is never touched, so it is as it was when the watch ends. The game window owns one and shows
// the watch through its WatchScreen.

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "game/rules/game_host.h"
#include "game/rules/level_source.h"
#include "game/rules/session.h"
#include "game/window/watch_input.h"
#include "platform/file_io.h"

class QWidget;

namespace munchy::game::replay {
class ReplayWatch;
}

namespace munchy::game::ui {

class WatchScreen;

class WatchController : public QObject, public GameHost {
  Q_OBJECT
 public:
  enum class Kind { Replay, Demo, Timedemo };

  // window: the game window, whose keys and clicks go to a watch (WatchInput) and which the demo
  // waits to be shown, idle and on top for. players: the player's session, read only: its folders,
  // pictures and sound are where a watch's session starts from. caption: the window's, which the
  // caption of a watch begins with.
  WatchController(QWidget& window, WatchScreen& screen, const Session& players, QString caption);
  ~WatchController() override;

  // Plays the replay in the file at path, the timer started only for Replay and Demo: "" or why
  // not, with nothing changed. A link at path is followed only with Links::Follow, for a path the
  // user named (--replay, --timedemo). A Replay over a game of the player's asks first
  // (WatchScreen::AskToEndGame): "" and no watch when the player keeps the game.
  std::string Begin(const std::string& path, Kind kind, platform::Links links);
  // The watch ends, its session let go; the window shows the player's again.
  void Stop();
  // The window is closing: the watch stops, the demo waits no more and nothing begins again.
  void Close();

  bool Watching() const { return watch_ != nullptr; }
  Kind WatchKind() const { return kind_; }
  replay::ReplayWatch* Watch() const { return watch_.get(); }
  // The session the watch plays on; only while Watching().
  Session& WatchedSession() const { return *session_; }
  // The caption while watching: the kind, the speed, the pause.
  void ShowTitle();

  // The demo at path plays after a wait on the title with no key, click or controller input:
  // 30 s, or the milliseconds in MUNCHY_DEMO_IDLE_MS.
  void UseDemo(const std::string& path);
  // A key, click or controller event: the title's wait for the demo starts again.
  void PlayerActed();

  // GameHost of the watch's session: its picture, labels and news go to the screen; no timer of
  // the window's runs, no box shows (the replay answers them itself), nothing is scored, and its
  // marks (its game's pause, its sound switches) show on no menu: the player's stay as they were.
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

 private:
  void Ended();
  void DemoWaitOver();

  QWidget& window_;
  WatchScreen& screen_;
  const Session& players_;
  const QString caption_;
  // The watch's session and the random mazes it plays, when it plays them; then the watch.
  std::unique_ptr<Session> session_;
  std::unique_ptr<LevelSource> levels_;
  std::unique_ptr<replay::ReplayWatch> watch_;
  Kind kind_ = Kind::Replay;
  bool closed_ = false;
  // A child of the window, found there by its name ("DemoIdle").
  QTimer demoIdle_;
  std::string demoPath_;
  // The application's event filter that hands the player's input to the actions above: last,
  // so that it goes first, before anything its actions reach (the window deletes its children,
  // and sends their events through the filter, after this controller has gone).
  std::unique_ptr<WatchInput> input_;
};

}  // namespace munchy::game::ui
