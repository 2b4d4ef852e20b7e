#include "game/window/game_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "game/keep/choice_store.h"
#include "game/keep/high_score_book.h"
#include "game/keep/window_choice_store.h"
#include "game/replay/replay_store.h"
#include "game/replay/replay_watch.h"
#include "game/rules/command.h"
#include "game/rules/level_loading.h"
#include "game/rules/picture_lookup.h"
#include "game/rules/playfield.h"
#include "game/rules/sound.h"
#include "game/rules/transitions.h"
#include "game/window/about_box.h"
#include "game/window/controls_dialog.h"
#include "game/window/game_announcer.h"
#include "game/window/game_hold.h"
#include "game/window/game_recorder.h"
#include "game/window/game_view.h"
#include "game/window/gamepad_input.h"
#include "game/window/high_scores_dialog.h"
#include "game/window/key_command.h"
#include "game/window/message_dialog.h"
#include "game/window/shown_words.h"
#include "game/window/status_labels.h"
#include "game/window/terminal_words.h"
#include "game/window/title_keys.h"
#include "game/window/window_zoom.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "platform/event_trace.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/plain_message_box.h"
#include "platform/qt_image.h"
#include "translation/language_choice.h"
#include "translation/language_menu.h"
#include "translation/translators.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game::ui {

namespace {

// A timer event that comes this soon after the last tick is the timer catching up on a late
// event: the game lets it go rather than run two steps in a burst. At the original speed; a
// slower one stretches it as it stretches the period.
constexpr auto kShortestTickGap = std::chrono::milliseconds(30);

// The area of the window that the paint copies from the picture: 639 x 479 pixels.
constexpr Rect kPaintRect{0, 0, 639, 479};

}  // namespace

GameWindow::GameWindow(AudioDevice& audio, const std::string& appDir, QWidget* parent, WindowStores stores,
                       const std::string& singleLevelPicture)
    : QMainWindow(parent),
      audio_(audio),
      session_(*this, &audio),
      windowImage_(kClientWidth, kClientHeight, QImage::Format_RGB32),
      stores_(stores),
      scores_(stores.scores),
      recorder_(std::make_unique<GameRecorder>(session_, stores.replays)) {
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_WindowPropagation);
  setFont(WindowFont());
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleDescription(
      tr("Eat every pill in the maze and keep away from the ghosts; a power pill lets you eat them for a while."));
  move(192, 107);
  windowImage_.fill(Qt::black);

  view_ = new GameView(windowImage_, statbar_, this);
  view_->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(view_);
  announcer_ = new GameAnnouncer(view_);
  watcher_ = std::make_unique<WatchController>(*this, static_cast<WatchScreen&>(*this), session_, QString(kCaption));
  zoom_ = new WindowZoom(*this, *view_, stores.window);
  connect(view_, &GameView::PictureMoved, this, [this] { LayOutLabels(); });
  // The menu bar is the window's own: no global menu is looked for over the session bus.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  BuildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  session_.folders.SingleLevelPicture = chosenSet_.levelPicture = singleLevelPicture;
  if (stores_.choices) {
    keys_ = stores_.choices->LoadKeys();
    session_.gameSpeed = stores_.choices->LoadGameSpeed();
    volumes_ = stores_.choices->LoadVolumes();
  }
  // The device takes them before it opens, and applies them from its opening.
  UseVolumes(volumes_);
  SetUpGame(appDir);

  // Another application takes the focus: a running game pauses. The game's own dialogs and
  // menus keep the application active, so they never count as leaving.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive && !closed_ && !watcher_->Watching()) Apply(session_, {Command::Leave});
  });
}

GameWindow::~GameWindow() { ShutDown(); }

void GameWindow::UseDialogs(MessageDialog& dialog, AboutBox& about) {
  dialog_ = &dialog;
  about_ = &about;
  connect(dialog_, &QDialog::finished, this, [this] { AnswerBox(std::exchange(dialogBox_, Box::None)); });
  connect(about_, &QDialog::finished, this, [this] { AnswerBox(Box::About); });
}

void GameWindow::AnswerBox(Box box) {
  if (box == Box::None || closed_ || session_.game.Waiting != box) return;
  Apply(session_, Command::AnswerTo(box));
}

void GameWindow::AnswerSoon(Box box) {
  QTimer::singleShot(0, this, [this, box] { AnswerBox(box); });
}

void GameWindow::BuildMenus() {
  QMenu* game = menuBar()->addMenu(tr("&Game"));
  connect(game->addAction(tr("&Start")), &QAction::triggered, this, [this] { StartWithChosenSet(); });
  connect(game->addAction(tr("&End")), &QAction::triggered, this, [this] { PlayerCommand({Command::End}); });
  game->addSeparator();
  pauseItem_ = game->addAction(tr("&Pause"));
  pauseItem_->setCheckable(true);
  // The handlers set the check marks themselves: undo the toggle Qt made on the click.
  connect(pauseItem_, &QAction::triggered, this, [this](bool checked) {
    pauseItem_->setChecked(!checked);
    PlayerCommand({Command::Pause});
  });
  connect(game->addAction(tr("&High Scores")), &QAction::triggered, this,
          [this] { PlayerCommand({Command::HighScores}); });
  connect(game->addAction(tr("&Level Set...")), &QAction::triggered, this, [this] { ChooseLevelSet(); });
  connect(game->addAction(tr("Random &Mazes")), &QAction::triggered, this, [this] { PlayRandomMazes(); });
  connect(game->addAction(tr("&Replays...")), &QAction::triggered, this, [this] { OpenReplays(); });
  game->addSeparator();
  connect(game->addAction(tr("E&xit")), &QAction::triggered, this, [this] { close(); });

  QMenu* options = menuBar()->addMenu(tr("&Options"));
  optionItems_[SoundFxOption] = options->addAction(tr("&Sound FX"));
  optionItems_[MusicOption] = options->addAction(tr("&Music"));
  for (QAction* a : optionItems_) a->setCheckable(true);
  connect(optionItems_[SoundFxOption], &QAction::triggered, this, [this](bool checked) {
    optionItems_[SoundFxOption]->setChecked(!checked);
    SoundFxCommand(session_);
    SaveChoices();
  });
  connect(optionItems_[MusicOption], &QAction::triggered, this, [this](bool checked) {
    optionItems_[MusicOption]->setChecked(!checked);
    MusicCommand(session_);
    SaveChoices();
  });
  AddVolumeAndSpeedItems(*options);
  zoom_->AddMenuItems(*options);
  AddHighContrastItem(*options);
  options->addSeparator();
  connect(options->addAction(tr("&Controls...")), &QAction::triggered, this, [this] { OpenControls(); });
  // The language, kept beside the other options and put in place at the next start.
  if (stores_.choices)
    options->addMenu(new translation::LanguageMenu(translation::LanguageChoice(stores_.choices->FileName()), options));

  QMenu* help = menuBar()->addMenu(tr("&Help"));
  connect(help->addAction(tr("&About")), &QAction::triggered, this, [this] { PlayerCommand({Command::About}); });
}

void GameWindow::AddHighContrastItem(QMenu& options) {
  highContrastItem_ = options.addAction(tr("&High Contrast"));
  highContrastItem_->setCheckable(true);
  highContrastItem_->setChecked(stores_.window && stores_.window->HighContrast());
  connect(highContrastItem_, &QAction::triggered, this, [this](bool on) {
    labels_->SetHighContrast(on);
    if (stores_.window) stores_.window->SaveHighContrast(on);
  });
}

void GameWindow::CreateLabels() {
  labels_ = std::make_unique<StatusLabels>(*view_);
  labels_->SetHighContrast(highContrastItem_->isChecked());
  for (int i = 0; i < kStatusLabelCount; ++i) labelTexts_[i] = labels_->Text(static_cast<StatusLabel>(i)).toStdString();
  powerLabel_ = labels_->PowerVisibleTo(*this);
  LayOutLabels();
}

void GameWindow::LayOutLabels() {
  if (labels_) labels_->LayOut(view_->PictureRect().topLeft(), view_->Zoom());
}

void GameWindow::SetUpGame(const std::string& appDir) {
  session_.random.seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  session_.folders.UseAppDir(appDir.empty() ? QCoreApplication::applicationDirPath().toStdString() + "/" : appDir);
  // The pictures with words in them are drawn in each language: the one the windows show.
  session_.folders.PictureLanguage = translation::LanguageInForce().toStdString();
  session_.game.LevelCount = CountGameLevels(session_.folders);

  // The client area's colour; the menu bar keeps the desktop's.
  QPalette pal = view_->palette();
  pal.setColor(QPalette::Window, Qt::black);
  view_->setPalette(pal);
  view_->setAutoFillBackground(true);

  // A picture that cannot be loaded is named in one message; the game runs on without it.
  std::vector<QString> failures;
  auto load = [this, &failures](const std::string& name, Bitmap& into) {
    std::string error;
    const std::string path = PicturePath(session_.folders, name);
    if (ReadPictureFile(path, into, error)) return true;
    failures.push_back(QString::fromStdString(path) + ": " + ShownWords(error));
    return false;
  };
  Bitmap statbar;
  if (load("statbar.bmp", statbar)) statbar_ = ToQImage(statbar);

  gameTimer_.setObjectName("GameTimer");
  gameTimer_.setTimerType(Qt::PreciseTimer);
  gameTimer_.setInterval(GameTickMsAt(session_.gameSpeed));
  connect(&gameTimer_, &QTimer::timeout, this, [this] { GameTimerFired(); });
  powerTimer_.setObjectName("PowerTimer");
  powerTimer_.setTimerType(Qt::PreciseTimer);
  powerTimer_.setInterval(PowerTickMsAt(session_.gameSpeed));
  connect(&powerTimer_, &QTimer::timeout, this, [this] { Apply(session_, {Command::PowerTimer}); });

  CreateLabels();
  load("title.bmp", session_.pictures.TitleImage);

  if (!failures.empty()) {
    QString text = failures.size() == 1 ? tr("A picture of the game cannot be loaded:") + "\n"
                                        : tr("Pictures of the game cannot be loaded:") + "\n";
    for (const auto& f : failures) text += f + "\n";
    text += "\n" + (failures.size() == 1 ? tr("The game runs without it.") : tr("The game runs without them."));
    ShowError(text.toStdString());
  }

  // Until the device is open the Options items wait, unchecked and greyed.
  SetOption(SoundFxOption, false, false);
  SetOption(MusicOption, false, false);
  ShowGameSpeed();
  PaintWindowImage();
}

void GameWindow::AfterFirstPaint(std::function<void()> work) {
  if (painted_ && afterFirstPaint_.empty() && !soundPending_)
    work();
  else
    afterFirstPaint_.push_back(std::move(work));
}

void GameWindow::FirstPaintDone() {
  if (closed_) return;
  // The dialogs first: nothing may need them before they are there.
  for (auto& work : std::exchange(afterFirstPaint_, {})) work();
  if (soundPending_) StartSound();
}

void GameWindow::StartSound() {
  soundPending_ = false;
  InitSound(session_);
  volumeItem_->setEnabled(session_.sound.SoundAvailable);
  if (!session_.sound.SoundAvailable || !stores_.choices) return;
  // The remembered choices switch off what the player switched off last time.
  const keep::SoundChoices c = stores_.choices->Load();
  if (!c.soundFx && session_.sound.SoundFxOn) SoundFxCommand(session_);
  if (!c.music && session_.sound.MusicOn) MusicCommand(session_);
}

void GameWindow::SaveChoices() {
  if (!stores_.choices || !session_.sound.SoundAvailable) return;
  stores_.choices->Save(keep::SoundChoices{session_.sound.SoundFxOn, session_.sound.MusicOn});
}

void GameWindow::OpenControls() {
  StopWatching();
  const GameHold hold(session_);
  ControlsDialog dialog(keys_, this);
  dialog.SetZoom(view_->Zoom());
  if (dialog.exec() == QDialog::Accepted) SetKeys(dialog.Bindings());
}

void GameWindow::SetKeys(const keep::KeyBindings& keys) {
  keys_ = keys;
  if (stores_.choices) stores_.choices->SaveKeys(keys_);
  if (session_.game.State == stIdle) RepaintWindow();
}

void GameWindow::UseGamepads(Gamepads& pads) {
  if (gamepad_) return;
  GamepadInput::WindowActions actions;
  actions.pressOk = [this] { return dialog_ && dialog_->PressOk(); };
  actions.start = [this] { StartWithChosenSet(); };
  actions.input = [this] { watcher_->PlayerActed(); };
  actions.watching = [this] { return watcher_->Watching(); };
  actions.stopWatch = [this] { StopWatching(); };
  gamepad_ = new GamepadInput(pads, session_, std::move(actions), this);
  gamepad_->Start();
}

void GameWindow::ShutDown() {
  if (closed_) return;
  closed_ = true;
  watcher_->Close();
  EndGame(session_);
  recorder_->Finish();
  EnableGameTimer(false);
  CloseSound(session_);
  session_.pictures = Pictures{};
  gameTimer_.stop();
  powerTimer_.stop();
  if (gamepad_) gamepad_->IdlePoll().stop();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  ShutDown();
  event->accept();
}

void GameWindow::showEvent(QShowEvent* event) {
  if (QWindow* w = windowHandle()) w->installEventFilter(this);
  QMainWindow::showEvent(event);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed() && !closed_) {
    PaintWindowImage();
    // The first paint follows this expose at once; what waits for it runs right after.
    if (!painted_) {
      painted_ = true;
      QTimer::singleShot(0, this, [this] { FirstPaintDone(); });
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isMinimized() && !closed_ && !watcher_->Watching())
    Apply(session_, {Command::Leave});
  QMainWindow::changeEvent(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<Command> command = KeyCommand(keys_, event->key(), event->modifiers());
  if (!command) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Apply(session_, *command);
  event->accept();
}

void GameWindow::EnableGameTimer(bool on) {
  TraceNote("game-timer", on);
  if (!on) {
    gameTimer_.stop();
    recorder_->GameTimerStopped();
  } else if (!gameTimer_.isActive()) {
    lastTick_ = {};
    gameTimer_.start();
  }
  // Every start and end of a game comes here: the Game Speed items follow.
  ShowGameSpeed();
  UpdateTitle();
  ObserveGame();
}

void GameWindow::GameTimerFired() {
  // A late event makes the precise timer fire the next one early, to keep its schedule;
  // the steps of the actors stay at least this far apart instead.
  const auto now = std::chrono::steady_clock::now();
  // The gap stretches with the period at a slower speed.
  if (lastTick_ != std::chrono::steady_clock::time_point{} &&
      now - lastTick_ < kShortestTickGap * kFullGameSpeed / session_.gameSpeed) {
    TraceNote("tick-too-soon", std::chrono::duration_cast<std::chrono::milliseconds>(now - lastTick_).count());
    return;
  }
  lastTick_ = now;
  // What the controllers did since the last tick reaches this step; a Start that paused the
  // game stops it here.
  if (gamepad_) {
    gamepad_->Poll();
    if (!gameTimer_.isActive()) return;
  }
  Apply(session_, {Command::GameTimer});
  TraceNote("tick", session_.ticksApplied);
}

void GameWindow::EnablePowerTimer(bool on) {
  if (!on)
    powerTimer_.stop();
  else if (!powerTimer_.isActive())
    powerTimer_.start();
}

void GameWindow::ShowPauseMark(bool checked) {
  pauseItem_->setChecked(checked);
  UpdateTitle();
  ObserveGame();
}

void GameWindow::UpdateTitle() {
  // A replay being watched says so instead.
  if (watcher_->Watching()) {
    watcher_->ShowTitle();
    return;
  }
  const Game& g = session_.game;
  const std::optional<std::uint32_t> seed = mazes_.SeedPlaying(session_);
  QString title = seed ? tr("%1 - Random Mazes %2, level %3").arg(kCaption).arg(*seed).arg(g.Level) : kCaption;
  if (g.PauseMarked && g.State != stIdle) title = tr("%1 - Paused").arg(title);
  if (windowTitle() != title) setWindowTitle(title);
}

void GameWindow::ObserveGame(std::optional<MessageKind> shown) {
  const bool watching = watcher_->Watching();
  const Game& g = ShownSession().game;
  const bool paused = g.PauseMarked && g.State != stIdle;
  const bool speak = !watching || watcher_->WatchKind() == WatchKind::Replay;
  announcer_->Observe({g.State == stPlaying, paused, g.PowerMode, g.Level, g.Lives, g.Score}, speak);
  if (shown) announcer_->MessageShown(*shown, g.Score, speak);
}

void GameWindow::ShowOnWindow(const Bitmap& source, const Rect& r) { ShowFrame(source, r); }

void GameWindow::PaintWindowImage() {
  Session& shown = ShownSession();
  const Bitmap& source = WindowPicture(shown);
  QPainter p(&windowImage_);
  p.fillRect(QRect(kPaintRect.Left, kPaintRect.Top, kPaintRect.Width(), kPaintRect.Height()), Qt::black);
  p.end();
  CopyToImage(source, kPaintRect, windowImage_);
  // The title picture shows the default keys; other keys are drawn over them.
  if (shown.game.State == stIdle && keys_ != keep::KeyBindings::Defaults()) DrawBoundKeys(windowImage_, keys_);
  view_->Redrawn();
}

// The picture is redrawn at once; the screen shows it at the event loop's next paint. A paint
// here and now would wait on the display server for its previous paint to be done (a round
// trip), inside a command or a tick: on a busy machine that held the game up.
void GameWindow::RepaintWindow() { RepaintScreen(); }

// The label paints with the next paint of the window, as the playfield does (setText asks it to).
void GameWindow::SetLabelText(StatusLabel label, const std::string& text) {
  labelTexts_[label] = text;
  if (!watcher_->Watching()) ShowLabel(label, text);
  if (label == LevelLabel) UpdateTitle();
  ObserveGame();
}

void GameWindow::SetPowerLabelVisible(bool visible) {
  powerLabel_ = visible;
  if (!watcher_->Watching()) ShowPowerLabel(visible);
  ObserveGame();
}

// Visible as far as the window goes, also before the window itself is first shown.
bool GameWindow::PowerLabelVisible() const { return watcher_->Watching() ? powerLabel_ : PowerLabelShown(); }

bool GameWindow::ShowMessageDialog(MessageKind kind) {
  // Only a box the rules know is news; the dialog refuses any other kind itself.
  ObserveGame(kind >= mkLifeLost && kind <= mkGameComplete ? std::optional<MessageKind>(kind) : std::nullopt);
  const Box box = session_.game.Waiting;
  if (dialog_) dialog_->SetZoom(view_->Zoom());
  if (!dialog_ || !dialog_->Open(kind, *this, session_.folders)) {
    AnswerSoon(box);
    return false;
  }
  dialogBox_ = box;
  return true;
}

void GameWindow::ShowAbout() {
  if (!about_) {
    AnswerSoon(Box::About);
    return;
  }
  about_->SetZoom(view_->Zoom());
  about_->OpenCentred(*this);
}

void GameWindow::ShowError(const std::string& english) {
  // The rules' and the libraries' words in the windows' language; the window's own are already.
  const std::string text = ShownWords(english).toStdString();
  SayOnTerminal(text);
  if (session_.game.Waiting == Box::Error) {
    // The rules' box: it closes as their answer.
    QMessageBox* box = platform::OpenPlainMessageBox(this, QMessageBox::NoIcon, "Gulpo", QString::fromStdString(text));
    connect(box, &QDialog::finished, this, [this] { AnswerBox(Box::Error); });
    return;
  }
  // The window's own word, with the game held while it is read.
  const GameHold hold(session_);
  platform::ShowPlainMessageBox(this, QMessageBox::NoIcon, "Gulpo", QString::fromStdString(text));
}

bool GameWindow::AskToEndGame() {
  if (watcher_->Watching() || session_.game.State == stIdle) return true;
  const GameHold hold(session_);
  const bool yes = platform::ShowPlainMessageBox(this, QMessageBox::Question, "Gulpo", tr("End the current game?"),
                                                 QMessageBox::Yes | QMessageBox::No,
                                                 QMessageBox::No) == QMessageBox::Yes;
  // Ended while held: it never plays on between the answer and what comes next.
  if (yes) EndGame(session_);
  return yes;
}

void GameWindow::SetOption(OptionItem item, bool checked, bool enabled) {
  optionItems_[item]->setChecked(checked);
  optionItems_[item]->setEnabled(enabled);
}

std::string GameWindow::RecordScore(std::int32_t score, std::int32_t level) {
  // The entry names the game's replay, written when the game is done.
  keep::ScoreEntry entry{score,       level, keep::PlayerLoginName(), keep::NowForScores(), recorder_->ReplayName(),
                         std::nullopt};
  if (scores_.Played() == kRandomMazesScoreKey) entry.seed = mazes_.SeedPlayed();
  entry.gameSpeed = session_.gameSpeed;
  return scores_.Record(entry);
}

void GameWindow::ShowHighScores() {
  keep::HighScoreTable table;
  // The random mazes' table when they were played last, the one level's while the window plays
  // it, else the chosen set's.
  std::optional<std::string> key = chosenSet_.key;
  QString name = QString::fromStdString(chosenSet_.name);
  if (mazes_.Played()) {
    key = kRandomMazesScoreKey;
    name = tr("Random Mazes");
  } else if (!session_.folders.SingleLevelPicture.empty()) {
    key = ScoreBooks::OneLevelKey(session_.folders);
    name = QString::fromStdString(
        level::EscapeControls(std::filesystem::path(session_.folders.SingleLevelPicture).filename().string()));
  }
  std::string trouble;
  if (keep::HighScoreBook* book = scores_.For(key)) {
    trouble = book->TakeTrouble();
    table = book->Table();
  }
  if (!highScores_) {
    highScores_ = new HighScoresDialog(this);
    if (stores_.replays)
      highScores_->OfferReplays([this](const std::string& name) { return stores_.replays->PathOf(name); });
    connect(highScores_, &QDialog::finished, this, [this] { HighScoresClosed(); });
  }
  highScores_->SetZoom(view_->Zoom());
  highScores_->NameSet(name, key && key->empty());
  if (trouble.empty()) {
    OpenHighScores(table);
    return;
  }
  // What is wrong with the table is said first; the table follows when that box closes.
  const QString shown = ShownWords(trouble);
  SayOnTerminal(shown.toStdString());
  QMessageBox* box = platform::OpenPlainMessageBox(this, QMessageBox::NoIcon, "Gulpo", shown);
  connect(box, &QDialog::finished, this, [this, table] { OpenHighScores(table); });
}

void GameWindow::OpenHighScores(const keep::HighScoreTable& table) {
  // Closed meanwhile by the end of the game (the window closing): nothing more to show.
  if (session_.game.Waiting != Box::HighScores || closed_) return;
  highScores_->OpenTable(table, *this);
}

void GameWindow::HighScoresClosed() {
  AnswerBox(Box::HighScores);
  // The replay is watched once the answer has been applied.
  if (const std::string path = highScores_->ChosenReplay(); !path.empty())
    QTimer::singleShot(0, this, [this, path] { WatchReplay(path); });
}

}  // namespace munchy::game::ui
