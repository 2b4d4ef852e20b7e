#include "editor/window/editor_window.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "editor/document/shown_words.h"
#include "editor/window/caption_fit.h"
#include "editor/window/editor_menus.h"
#include "editor/window/generate_maze_dialog.h"
#include "editor/window/grid_view.h"
#include "editor/window/level_set_panel.h"
#include "editor/window/screen_fit.h"
#include "editor/window/set_export_action.h"
#include "editor/window/set_properties_dialog.h"
#include "editor/window/tile_palette.h"
#include "editor/window/tools_menu.h"
#include "editor/window/zoom_menu.h"
#include "levelart/level_picture.h"
#include "platform/fonts.h"
#include "platform/picture.h"
#include "platform/plain_message_box.h"
#include "platform/window_frame.h"
#include "translation/language_choice.h"
#include "translation/language_menu.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::levelart;

namespace munchy::editor::ui {

namespace {

constexpr int kClientWidth = 757;
constexpr int kClientHeight = 457;
constexpr const char* kBoxTitle = "MunED";

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::unique_ptr<QFileDialog> MakeDialog(QWidget* parent, const QString& title, const std::string& folder,
                                        const QString& filter) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, Q(folder), filter);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // Patterns match in any letter case.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  return dialog;
}

std::optional<std::string> RunDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

EditorWindow::EditorWindow(const std::string& appDir, std::string gameProgram, QWidget* parent)
    : QMainWindow(parent),
      appDir_(appDir),
      gameProgram_(std::move(gameProgram)),
      actions_(doc_, *this, tiles_, appDir),
      drawing_(actions_, doc_),
      set_(doc_, actions_, *this, *this) {
  setObjectName("EditorWindow");
  setWindowTitle(tr("Munchy For Windows Level Editor"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  // Each box over the window as wide as its caption.
  new CaptionFit(*this);
  // Its place where the screen has room for it; see KeepOnScreen.
  move(200, 104);

  auto* client = new QWidget(this);
  client->setObjectName("Client");
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  auto* panel = new QFrame(client);
  panel->setObjectName("ToolPanel");
  panel->setGeometry(0, 0, 105, kClientHeight);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);

  grid_ = new GridView(doc_, tiles_, actions_, client);
  grid_->move(107, 0);

  LoadTiles();
  RestorePictureFolder();
  BuildToolPanel(panel);
  menus_ = new EditorMenus(*this, actions_);
  menus_->ShowRecent(settings_.RecentPictures());
  setPanel_ = new LevelSetPanel(set_, *this);
  // Level > Export Set..., last on the menu after the set panel's items, so that the items
  // before it keep their places.
  if (auto* levelMenu = menuBar()->findChild<QMenu*>("LevelMenu")) {
    QAction* exportSet = levelMenu->addAction(tr("&Export Set..."));
    exportSet->setObjectName("ExportSet");
    connect(exportSet, &QAction::triggered, this, &EditorWindow::ExportSet);
  }
  // Tools, last on the menu bar: the drawing tools the grid hands its pointer to.
  grid_->SetDrawing(&drawing_);
  toolsMenu_ = new ToolsMenu(*this, drawing_, *grid_, *palette_, appDir_ + "toolicons/");
  auto* zoom = new ZoomMenu(*this, *client, *panel, *grid_, *palette_, [this] { return AvailableArea(); });
  // A zoomed set panel takes more room beside the grid.
  connect(zoom, &ZoomMenu::Applied, this, &EditorWindow::UpdateSetPanel);
  // View > Language, last on the menu: kept in the editor's settings file (EditorSettings') and
  // put in place at the next start.
  if (auto* view = menuBar()->findChild<QMenu*>("ViewMenu")) {
    view->addSeparator();
    view->addMenu(
        new munchy::translation::LanguageMenu(munchy::translation::LanguageChoice(QSettings().fileName()), view));
  }
  QAction* panelItem = menus_->SetPanelItem();
  panelItem->setChecked(settings_.SetPanelWanted());
  connect(panelItem, &QAction::toggled, this, [this](bool wanted) {
    settings_.SetSetPanelWanted(wanted);
    UpdateSetPanel();
  });
  // The room is looked at again each time the menu opens: the window may be on another screen.
  if (auto* view = menuBar()->findChild<QMenu*>("ViewMenu"))
    connect(view, &QMenu::aboutToShow, this, &EditorWindow::UpdateSetPanel);
  UpdateSetPanel();
  frameWatch_ = new QTimer(this);
  frameWatch_->setInterval(100);
  connect(frameWatch_, &QTimer::timeout, this, [this] {
    // For a second after the frame comes the window is kept on the screen at each tick too: a
    // window manager may still put it where it was first asked for.
    if (isVisible()) {
      FollowScreen(false);
      if (framed_) KeepOnScreen();
    }
    ++frameWatchTicks_;
    if (framed_) ++framedTicks_;
    if (framedTicks_ >= 10 || frameWatchTicks_ >= 60) frameWatch_->stop();
  });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  StateChanged();
}

EditorWindow::~EditorWindow() = default;

std::string EditorWindow::SetFolder() const {
  return doc_.PicturePath.empty() ? std::string() : QFileInfo(Q(doc_.PicturePath)).absolutePath().toStdString() + "/";
}

void EditorWindow::ExportSet() { ExportSetWithDialogs(this, SetFolder()); }

void EditorWindow::LoadTiles() {
  const std::vector<std::string> missing = tiles_.Load(appDir_);
  if (!missing.empty()) {
    QString list;
    for (const std::string& name : missing) list += "  " + Q(name) + "\n";
    const std::string text = (tr("These pictures are missing from %1:").arg(Q(appDir_)) + "\n" + list +
                              tr("The editor works without them; a tile with no picture shows its code."))
                                 .toStdString();
    // After the window shows, so the message sits over it.
    QMetaObject::invokeMethod(
        this, [this, text] { ShowError(text); }, Qt::QueuedConnection);
  }
}

void EditorWindow::RestorePictureFolder() {
  const QString folder = settings_.LastPictureFolder();
  if (!folder.isEmpty()) {
    doc_.PictureDirKnown = true;
    doc_.PictureDir = folder.toStdString();
  }
}

void EditorWindow::BuildToolPanel(QWidget* panel) {
  palette_ = new TilePalette(panel, tiles_);
  connect(palette_, &TilePalette::ToolChosen, this, [this](char code) { actions_.ChooseTool(code); });
  // A tile's key on the grid picks it as its button would.
  connect(grid_, &GridView::ToolKey, palette_, &TilePalette::Pick);

  auto* label = new QLabel(tr("Arrow Colour:"), panel);
  label->setObjectName("ArrowColourLabel");
  label->move(8, 392);
  label->adjustSize();

  arrowColourButton_ = new QPushButton(tr("Select"), panel);
  arrowColourButton_->setObjectName("ArrowColourButton");
  arrowColourButton_->setGeometry(8, 408, 41, 41);
  connect(arrowColourButton_, &QPushButton::clicked, this, [this] { actions_.ChangeArrowColour(); });

  arrowColourSwatch_ = new QLabel(panel);
  arrowColourSwatch_->setObjectName("ArrowColourSwatch");
  arrowColourSwatch_->setGeometry(56, 408, 41, 41);
  arrowColourSwatch_->setAutoFillBackground(true);
}

bool EditorWindow::event(QEvent* event) {
  // A modal dialog over the window takes the pointer: a drag on the grid ends where it was.
  if (event->type() == QEvent::WindowBlocked) grid_->CancelDrag();
  const bool handled = QMainWindow::event(event);
  const QEvent::Type type = event->type();
  if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
      isVisible())
    FollowScreen(type == QEvent::Resize);
  // The window manager sets the frame round a window after it shows, and Qt says nothing when
  // it does; the window looks ten times a second until it has one, for six seconds at most
  // (with no window manager there is never a frame).
  if (type == QEvent::Show && !framed_) {
    frameWatchTicks_ = 0;
    framedTicks_ = 0;
    frameWatch_->start();
  }
  return handled;
}

QRect EditorWindow::AvailableArea() const {
  const QScreen* where = screen();
  return where ? where->availableGeometry() : QRect();
}

bool EditorWindow::RoomForSetPanel() const {
  const QRect available = AvailableArea();
  if (available.isEmpty() || !setPanel_) return true;
  // The grid's side with the panel and the separator before it, the frame round both.
  const QMargins frame = WindowFrameExtents(*this);
  const int panel = setPanel_->width() + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
  return frame.left() + centralWidget()->width() + panel + frame.right() <= available.width();
}

void EditorWindow::UpdateSetPanel() {
  if (!setPanel_ || !menus_) return;
  QAction* item = menus_->SetPanelItem();
  const bool room = RoomForSetPanel();
  // Greyed where the screen is too narrow, as the game greys a window size with no room: the
  // choice itself is kept for a wider screen.
  item->setEnabled(room);
  item->setStatusTip(room ? QString() : tr("The screen has no room for the set panel beside the grid."));
  // Ticked only where the panel can show; the wish itself stays in the settings.
  const QSignalBlocker quiet(item);
  item->setChecked(settings_.SetPanelWanted() && room);
  setPanel_->Allow(item->isChecked());
}

void EditorWindow::KeepOnScreen() {
  const QRect available = AvailableArea();
  if (available.isEmpty()) return;
  // Reckoned from the client area where the window system has it and the window manager's own
  // frame: Qt learns both a little later, and acting on its stale record moves the window away.
  const QMargins frame = WindowFrameExtents(*this);
  const QPoint inset(frame.left(), frame.top());
  const QPoint client = WindowClientPosition(*this);
  const QPoint place = PlaceFrame(client - inset, size().grownBy(frame), available) + inset;
  // Qt's record is put right too where only the window manager moved the window (pulling a grown
  // window up, say): Qt hands its record back with the next change of size, undoing the move.
  if (place != client || geometry().topLeft() != place) setGeometry(QRect(place, size()));
}

void EditorWindow::FollowScreen(bool resized) {
  // Moving or hiding the panel here brings more of these events.
  if (fitting_) return;
  fitting_ = true;
  // Until the window manager has framed the window, each move may be it doing so: the panel's
  // room and the window's place are looked at again with the frame it has now. After that only
  // a resize (the set panel shown or hidden) moves the window, never the user's own moves.
  if (!framed_) {
    // Framed once the window manager has shown it: a move asked for before that may be undone
    // when it places the window where it was first asked for.
    framed_ = !WindowFrameExtents(*this).isNull() && windowHandle() && windowHandle()->isExposed();
    UpdateSetPanel();
    KeepOnScreen();
  } else if (resized) {
    KeepOnScreen();
  }
  fitting_ = false;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (actions_.MayClose())
    event->accept();
  else
    event->ignore();
}

std::optional<std::string> EditorWindow::ChoosePicture(const std::string& folder) {
  const auto dialog = MakeDialog(this, tr("Select Level File.."), folder, tr("Jpeg Level Images (*.jpg)"));
  dialog->setObjectName("PictureChooser");
  dialog->setFileMode(QFileDialog::ExistingFile);
  return RunDialog(*dialog);
}

std::optional<std::string> EditorWindow::ChooseDataFile(const std::string& folder) {
  const auto dialog = MakeDialog(this, tr("Save Level Data..."), folder, tr("Level Data (*.dat)"));
  dialog->setObjectName("DataFileChooser");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("dat");
  // The rules ask before replacing another file.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  //: The name a new file is offered under.
  dialog->selectFile(tr("untitled"));
  return RunDialog(*dialog);
}

std::optional<std::string> EditorWindow::ChooseMusic(const std::string& folder) {
  const auto dialog = MakeDialog(this, tr("Open"), folder,
                                 tr("Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)"));
  dialog->setObjectName("MusicChooser");
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setDefaultSuffix("mid");
  dialog->selectFile(tr("untitled"));
  return RunDialog(*dialog);
}

std::optional<Pixel> EditorWindow::ChooseColour(Pixel start) {
  QColorDialog dialog(QColor::fromRgb(start | 0xFF000000u), this);
  dialog.setWindowTitle(tr("Color"));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // Plain colours only: the custom colours, the buttons that fill them and the screen picker
  // are not offered.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text() != QColorDialog::tr("&Custom colors")) continue;
    label->hide();
    if (label->buddy() != nullptr) label->buddy()->hide();
  }
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->text() == QColorDialog::tr("&Add to Custom Colors") ||
        button->text() == QColorDialog::tr("&Pick Screen Color"))
      button->hide();
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return static_cast<Pixel>(dialog.selectedColor().rgb() & 0x00FFFFFFu);
}

std::optional<std::string> EditorWindow::ChooseNewPicture(const std::string& folder) {
  const auto dialog = MakeDialog(this, tr("Save Level Picture..."), folder, tr("Jpeg Level Images (*.jpg)"));
  dialog->setObjectName("NewPictureChooser");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("jpg");
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile(tr("untitled") + ".jpg");
  return RunDialog(*dialog);
}

std::optional<int> EditorWindow::ChooseTheme() {
  QStringList names;
  for (int t = 0; t < LevelThemeCount(); ++t) names << ThemeName(t);
  bool ok = false;
  const QString chosen = QInputDialog::getItem(this, tr("Picture from Grid"), tr("Colour theme of the picture:"), names,
                                               0, false, &ok);
  if (!ok) return std::nullopt;
  return static_cast<int>(names.indexOf(chosen));
}

std::optional<MazeChoice> EditorWindow::ChooseMaze() {
  GenerateMazeDialog dialog(this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

// Every box below may name a file and quote what it holds: plain text, never rich text.
void EditorWindow::ShowMessage(const std::string& text) {
  platform::ShowPlainMessageBox(this, QMessageBox::Information, kBoxTitle, Q(text));
}

void EditorWindow::ShowError(const std::string& text) {
  platform::ShowPlainMessageBox(this, QMessageBox::Critical, kBoxTitle, Q(text));
}

void EditorWindow::ShowProblems(const std::string& text) {
  QMessageBox box(QMessageBox::Information, tr("Check Level"), Q(text), QMessageBox::Ok, this);
  box.setObjectName("CheckLevelBox");
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

EditorHost::Answer EditorWindow::AskSaveChanges() {
  const auto answer = platform::ShowPlainMessageBox(
      this, QMessageBox::Warning, kBoxTitle,
      tr("The level has changed since it was opened or saved.") + "\n" + tr("Do you want to save the changes?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Answer::Save;
  if (answer == QMessageBox::Discard) return Answer::Discard;
  return Answer::Cancel;
}

bool EditorWindow::AskOverwrite(const std::string& path) {
  return platform::ShowPlainMessageBox(this, QMessageBox::Question, kBoxTitle,
                                       tr("%1 already exists.").arg(Q(path)) + "\n" + tr("Do you want to replace it?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void EditorWindow::SetGridEnabled(bool enabled) {
  grid_->setEnabled(enabled);
  // The cursor keys work on the grid as soon as a level shows.
  if (enabled) grid_->setFocus();
}

bool EditorWindow::GridEnabled() const { return grid_->isEnabled(); }

void EditorWindow::RepaintGrid() { grid_->RepaintChanged(); }

void EditorWindow::StateChanged() {
  QPalette palette = arrowColourSwatch_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(doc_.ArrowColour | 0xFF000000u));
  arrowColourSwatch_->setPalette(palette);
  palette_->ShowTool(doc_.CurrentTool);
  // The set panel follows the open level: another picture, or a level opened or closed.
  const bool followSet = doc_.PicturePath != lastPicture_ || doc_.DocumentOpen != lastOpen_;
  lastOpen_ = doc_.DocumentOpen;
  if (doc_.PicturePath != lastPicture_) {
    lastPicture_ = doc_.PicturePath;
    if (!lastPicture_.empty()) {
      settings_.Remember(Q(lastPicture_));
      menus_->ShowRecent(settings_.RecentPictures());
    }
  }
  if (followSet && setPanel_) set_.Follow();
  grid_->UpdateChanged();
}

bool EditorWindow::LoadPicture(const std::string& path, Bitmap& out, std::string& error) {
  return LoadJpegPicture(path, out, error);
}

bool EditorWindow::WriteLevelPicture(const LevelRows& rows, int theme, const std::string& path, std::string& error) {
  // Written whole beside the target and then put in place, so a failure leaves any old picture.
  const QImage picture = RenderLevelPicture(rows, theme);
  QSaveFile file(Q(path));
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPEG", 95) || !file.commit()) {
    error = tr("the picture could not be written there").toStdString();
    return false;
  }
  return true;
}

bool EditorWindow::StartGame(const std::string& picturePath, std::string& error) {
  const QString program = Q(gameProgram_);
  if (!QProcess::startDetached(program, {"--level", Q(picturePath)}, Q(appDir_))) {
    error = tr("could not run %1").arg(program).toStdString();
    return false;
  }
  return true;
}

bool EditorWindow::AskRemoveLevel(int number) {
  return platform::ShowPlainMessageBox(
             this, QMessageBox::Question, kBoxTitle,
             tr("Remove level %1 from the set?").arg(number) + "\n" +
                 tr("Its picture and data file are moved into the set's \"removed\" folder, and the "
                    "levels after it move up one number."),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

LevelSetHost::AddedAnswer EditorWindow::AskKeepAddedLevels(const std::string& setName,
                                                           const std::vector<int>& numbers) {
  QStringList shown;
  for (int n : numbers) shown << QString::number(n);
  const QString text =
      numbers.size() == 1
          ? tr("Level %1 of the set \"%2\" was added and never saved: it holds the blank grid that Add Level "
               "made, which the game cannot play.\n\nRemove it from the set (into the set's \"removed\" folder), "
               "or keep it?")
          : tr("Levels %1 of the set \"%2\" were added and never saved: they hold the blank grids that Add Level "
               "made, which the game cannot play.\n\nRemove them from the set (into the set's \"removed\" "
               "folder), or keep them?",
               nullptr, static_cast<int>(numbers.size()));
  // The set's name comes from its description file: plain text.
  QMessageBox box(QMessageBox::Question, kBoxTitle, text.arg(shown.join(", "), Q(setName)), QMessageBox::Cancel, this);
  box.setObjectName("AddedLevelsBox");
  box.setTextFormat(Qt::PlainText);
  QPushButton* remove = box.addButton(tr("&Remove"), QMessageBox::DestructiveRole);
  remove->setObjectName("RemoveAddedLevels");
  QPushButton* keep = box.addButton(tr("&Keep"), QMessageBox::AcceptRole);
  keep->setObjectName("KeepAddedLevels");
  box.setDefaultButton(remove);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  if (box.clickedButton() == remove) return AddedAnswer::Remove;
  if (box.clickedButton() == keep) return AddedAnswer::Keep;
  return AddedAnswer::Cancel;
}

std::optional<SetDescription> EditorWindow::EditDescription(const SetDescription& now) {
  SetPropertiesDialog dialog(now, this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Description();
}

void EditorWindow::SetChanged() {
  if (setPanel_) setPanel_->Refresh();
}

bool EditorWindow::StartSetGame(const std::string& setDir, int first, std::string& error) {
  const QString program = Q(gameProgram_);
  if (!QProcess::startDetached(program, {"--levels", Q(setDir), "--first-level", QString::number(first)}, Q(appDir_))) {
    error = tr("could not run %1").arg(program).toStdString();
    return false;
  }
  return true;
}

}  // namespace munchy::editor::ui
