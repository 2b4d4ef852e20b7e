#pragma once
// The game window Form1: the playfield and title picture, the status bar and its labels, the
// menus, the keys and the two game timers. It owns the session the rules play on and is its
// GameHost.

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "game/rules/game_host.h"
#include "game/rules/session.h"
#include "platform/audio_device.h"

class QAction;
class QLabel;
class frmDialog;
class frmAbout;
class frmHighScores;
class ChoiceStore;
class HighScoreBook;

// What the window keeps beyond one run; main wires them. Either may be missing: then the
// Options start as the audio device allows and nothing is remembered, or finished games are
// not recorded and the high score table shows empty.
struct FormStores {
  ChoiceStore* choices = nullptr;
  HighScoreBook* scores = nullptr;
};

// When the window opens the audio device: right after its first paint, so that the window
// shows without waiting for the device, or while it is created (tests that never show it).
enum class SoundStart { AfterFirstPaint, AtCreate };

// The client area: shows the window image, then the status bar picture over rows 448 on.
class GameView : public QWidget {
  Q_OBJECT
 public:
  GameView(const QImage& window, const QImage& statbar, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& window_;
  const QImage& statbar_;
};

class Form1 : public QMainWindow, public GameHost {
  Q_OBJECT
 public:
  static constexpr int kClientWidth = 640;
  static constexpr int kClientHeight = 492;
  static constexpr int kStatbarTop = 448;

  // appDir: the directory the game reads its images/, levels/ and audio/ from, with a
  // trailing "/"; empty means the program file's directory. singleLevelPicture: the one
  // level a game plays (its data file beside it); empty, the levels in levels/. FormCreate
  // runs here.
  explicit Form1(AudioDevice& audio, const std::string& appDir = {}, QWidget* parent = nullptr,
                 FormStores stores = {}, SoundStart soundStart = SoundStart::AfterFirstPaint,
                 const std::string& singleLevelPicture = {});
  ~Form1() override;

  // The dialogs, created hidden after the window; until then no message dialog shows.
  void UseDialogs(frmDialog& dialog, frmAbout& about);
  // Work that the first paint need not wait for (creating the dialogs): it runs right after
  // the window's first paint, with the audio device's opening, or at once once painted.
  void AfterFirstPaint(std::function<void()> work);

  // GameHost.
  void EnableGameTimer(bool on) override;
  void EnablePowerTimer(bool on) override;
  bool PauseChecked() const override;
  void SetPauseChecked(bool checked) override;
  void ShowOnWindow(const Bitmap& source, const Rect& r) override;
  void RepaintWindow() override;
  void SetLabelText(StatusLabel label, const std::string& text) override;
  void SetPowerLabelVisible(bool visible) override;
  bool PowerLabelVisible() const override;
  bool ShowMessageDialog(MessageKind kind) override;
  void ShowAbout() override;
  void ShowError(const std::string& text) override;
  bool OptionChecked(OptionItem item) const override;
  void SetOption(OptionItem item, bool checked, bool enabled) override;
  std::uint32_t TickCount() override;
  void RecordScore(std::int32_t score, std::int32_t level) override;
  void ShowHighScores() override;

  // The game the window plays: its state, pictures, sound and generator.
  Session& GameSession() { return session_; }

  // The high score dialog, once it has been shown; null before.
  frmHighScores* HighScoresDialog() const { return highScores_; }

  // What the client area shows, without the status bar picture and labels.
  const QImage& WindowImage() const { return windowImage_; }
  QLabel* StatusLabelWidget(StatusLabel label) const { return labels_[label]; }
  QTimer& GameTimer() { return gameTimer_; }
  QTimer& PowerTimer() { return powerTimer_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Minimising the window pauses a running game.
  void changeEvent(QEvent* event) override;
  // The window system asks for a paint of what it uncovered: FormPaint first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate(const std::string& appDir);
  void FormClose();
  // InitSound, then the remembered choices on top of what the device allows.
  void StartSound();
  // The first paint is done: the audio device opens and the waiting work runs.
  void FirstPaintDone();
  void SaveChoices();
  void BuildMenus();
  void CreateLabels();
  // FormPaint's picture into the window image, with nothing left of the previous one.
  void PaintWindowImage();
  // GameTimer's handler: one tick, unless the timer is making up for a late event.
  void GameTimerFired();

  AudioDevice& audio_;
  Session session_;
  QImage windowImage_;
  QImage statbar_;
  GameView* view_ = nullptr;
  QTimer gameTimer_;
  QTimer powerTimer_;
  std::array<QLabel*, kStatusLabelCount> labels_{};
  QAction* pause1_ = nullptr;
  std::array<QAction*, 2> options_{};
  frmDialog* dialog_ = nullptr;
  frmAbout* about_ = nullptr;
  frmHighScores* highScores_ = nullptr;
  FormStores stores_;
  bool soundPending_ = false;
  bool painted_ = false;
  std::vector<std::function<void()>> afterFirstPaint_;
  bool closed_ = false;
  std::chrono::steady_clock::time_point lastTick_{};
};

// The direction a key press steers to: the four character keys (either case of the letters)
// and the arrow keys; dirNone for any other key.
int KeyDirection(int key, const QString& text);
