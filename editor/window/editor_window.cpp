#include "editor/Med1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QToolButton>

#include "editor/medgrid.h"
#include "platform/i_fonts.h"
#include "platform/i_picture.h"
#include "platform/i_video.h"
#include "tools/levelart/levelart.h"

namespace {

constexpr int kClientWidth = 757;
constexpr int kClientHeight = 457;
constexpr const char* kBoxTitle = "MunED";
constexpr const char* kHexDigits = "0123456789ABCDEF";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A palette glyph: the picture with its bottom-left colour see-through, as a speed button
// shows it.
QPixmap GlyphPixmap(const Bitmap& glyph) {
  QImage image = ToQImage(glyph).convertToFormat(QImage::Format_ARGB32);
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return QPixmap::fromImage(image);
}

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

Form1::Form1(const std::string& appDir, std::string gameProgram, QWidget* parent)
    : QMainWindow(parent), appDir_(appDir), gameProgram_(std::move(gameProgram)), commands_(doc_, *this, tiles_, appDir) {
  setObjectName("Form1");
  setWindowTitle("Munchy For Windows Level Editor");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  move(200, 104);

  auto* client = new QWidget(this);
  client->setObjectName("Client");
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  auto* panel = new QFrame(client);
  panel->setObjectName("Panel1");
  panel->setGeometry(0, 0, 105, kClientHeight);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(1);

  grid_ = new GridWidget(doc_, tiles_, commands_, client);
  grid_->move(107, 0);

  FormCreate();
  BuildPalette(panel);
  BuildMenus();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  StateChanged();
}

Form1::~Form1() = default;

void Form1::FormCreate() {
  const std::vector<std::string> missing = tiles_.Load(appDir_);
  if (!missing.empty()) {
    std::string text = "These pictures are missing from " + appDir_ + ":\n";
    for (const std::string& name : missing) text += "  " + name + "\n";
    text += "The editor works without them; a tile with no picture shows its code.";
    // After the window shows, so the message sits over it.
    QMetaObject::invokeMethod(this, [this, text] { ShowError(text); }, Qt::QueuedConnection);
  }
  const QString folder = settings_.LastPictureFolder();
  if (!folder.isEmpty()) {
    doc_.PictureDirKnown = true;
    doc_.PictureDir = folder.toStdString();
  }
}

void Form1::BuildPalette(QWidget* panel) {
  tools_ = new QButtonGroup(this);
  tools_->setExclusive(true);
  for (int k = 0; k < 16; ++k) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QString("SpeedButton%1").arg(k));
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setGeometry(k < 8 ? 8 : 56, 8 + 48 * (k % 8), 41, 41);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(QString("Tool %1").arg(kHexDigits[k]));
    if (const Bitmap* glyph = tiles_.Glyph(k)) {
      button->setIcon(QIcon(GlyphPixmap(*glyph)));
      button->setIconSize(QSize(glyph->Width(), glyph->Height()));
    } else {
      button->setText(QString(QChar(kHexDigits[k])));
    }
    tools_->addButton(button, k);
    buttons_[static_cast<size_t>(k)] = button;
  }
  buttons_[0]->setChecked(true);
  connect(tools_, &QButtonGroup::idClicked, this, [this](int id) { commands_.ChooseTool(kHexDigits[id]); });

  auto* label = new QLabel("Arrow Colour:", panel);
  label->setObjectName("Label1");
  label->move(8, 392);
  label->adjustSize();

  auto* select = new QPushButton("Select", panel);
  select->setObjectName("Button1");
  select->setGeometry(8, 408, 41, 41);
  connect(select, &QPushButton::clicked, this, [this] { commands_.ChangeArrowColour(); });

  swatch_ = new QLabel(panel);
  swatch_->setObjectName("Label2");
  swatch_->setGeometry(56, 408, 41, 41);
  swatch_->setAutoFillBackground(true);
}

void Form1::BuildMenus() {
  auto item = [this](QMenu* menu, const char* name, const QString& caption, auto slot,
                     QList<QKeySequence> keys = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  menuBar()->setObjectName("MainMenu1");
  file_ = menuBar()->addMenu("&File");
  file_->setObjectName("File1");
  item(file_, "New1", "&New", [this] { commands_.New(); }, {QKeySequence::New});
  file_->addSeparator()->setObjectName("N1");
  item(file_, "Open1", "&Open", [this] { commands_.Open(); }, {QKeySequence::Open});
  item(file_, "Close1", "&Close", [this] { commands_.Close(); });
  file_->addSeparator()->setObjectName("N3");
  item(file_, "Save1", "&Save", [this] { commands_.Save(); }, {QKeySequence::Save});
  item(file_, "SaveAs1", "Save &As", [this] { commands_.SaveAs(); }, {QKeySequence("Ctrl+Shift+S")});
  file_->addSeparator()->setObjectName("N2");
  item(file_, "Exit1", "E&xit", [this] { close(); }, {QKeySequence("Ctrl+Q")});
  FillRecentMenu();

  QAction* music = menuBar()->addAction("&Select Music");
  music->setObjectName("SelectMusic1");
  connect(music, &QAction::triggered, this, [this] { commands_.SelectMusic(); });

  QMenu* image = menuBar()->addMenu("&Image");
  image->setObjectName("Image1");
  item(image, "RefreshDisplay1", "&Refresh Display", [this] { commands_.RefreshDisplay(); });

  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("Edit1");
  QAction* undo = commands_.UndoStack().createUndoAction(edit, "&Undo");
  undo->setObjectName("Undo1");
  undo->setShortcuts({QKeySequence("Ctrl+Z")});
  QAction* redo = commands_.UndoStack().createRedoAction(edit, "&Redo");
  redo->setObjectName("Redo1");
  redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  edit->addAction(undo);
  edit->addAction(redo);

  QMenu* level = menuBar()->addMenu("&Level");
  level->setObjectName("Level1");
  item(level, "CheckLevel1", "&Check Level", [this] { commands_.CheckLevelCommand(); }, {QKeySequence("F7")});
  item(level, "PictureFromGrid1", "Picture from &Grid...", [this] { commands_.PictureFromGrid(); });
  item(level, "PlayLevel1", "&Play Level", [this] { commands_.PlayLevel(); }, {QKeySequence("F5")});
}

// The recent pictures follow Exit, so the specified items keep their places.
void Form1::FillRecentMenu() {
  for (QAction* action : recentActions_) {
    file_->removeAction(action);
    action->deleteLater();
  }
  recentActions_.clear();
  const QStringList recent = settings_.RecentPictures();
  if (!recentSeparator_) recentSeparator_ = file_->addSeparator();
  recentSeparator_->setVisible(!recent.isEmpty());
  for (int i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* action = file_->addAction(QString("&%1 %2").arg(i + 1).arg(path));
    action->setObjectName(QString("Recent%1").arg(i + 1));
    connect(action, &QAction::triggered, this, [this, path] { commands_.OpenPath(path.toStdString()); });
    recentActions_.append(action);
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  if (commands_.MayClose())
    event->accept();
  else
    event->ignore();
}

std::optional<std::string> Form1::ChoosePicture(const std::string& folder) {
  const auto dialog = MakeDialog(this, "Select Level File..", folder, "Jpeg Level Images (*.jpg)");
  dialog->setObjectName("OpenDialog1");
  dialog->setFileMode(QFileDialog::ExistingFile);
  return RunDialog(*dialog);
}

std::optional<std::string> Form1::ChooseDataFile(const std::string& folder) {
  const auto dialog = MakeDialog(this, "Save Level Data...", folder, "Level Data (*.dat)");
  dialog->setObjectName("SaveDialog1");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("dat");
  // The rules ask before replacing another file.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile("untitled");
  return RunDialog(*dialog);
}

std::optional<std::string> Form1::ChooseMusic(const std::string& folder) {
  const auto dialog =
      MakeDialog(this, "Open", folder, "Supported Files (mid, mod, it, xm, s3m) (*.mid *.mod *.it *.xm *.s3m)");
  dialog->setObjectName("OpenDialog2");
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setDefaultSuffix("mid");
  dialog->selectFile("untitled");
  return RunDialog(*dialog);
}

std::optional<Pixel> Form1::ChooseColour(Pixel start) {
  QColorDialog dialog(QColor::fromRgb(start | 0xFF000000u), this);
  dialog.setWindowTitle("Color");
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

std::optional<std::string> Form1::ChooseNewPicture(const std::string& folder) {
  const auto dialog = MakeDialog(this, "Save Level Picture...", folder, "Jpeg Level Images (*.jpg)");
  dialog->setObjectName("PictureDialog");
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix("jpg");
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->selectFile("untitled.jpg");
  return RunDialog(*dialog);
}

std::optional<int> Form1::ChooseTheme() {
  QStringList names;
  for (int t = 0; t < LevelThemeCount(); ++t) names << LevelThemeName(t);
  bool ok = false;
  const QString chosen =
      QInputDialog::getItem(this, "Picture from Grid", "Colour theme of the picture:", names, 0, false, &ok);
  if (!ok) return std::nullopt;
  return static_cast<int>(names.indexOf(chosen));
}

void Form1::ShowMessage(const std::string& text) { QMessageBox::information(this, kBoxTitle, Q(text)); }

void Form1::ShowError(const std::string& text) { QMessageBox::critical(this, kBoxTitle, Q(text)); }

void Form1::ShowProblems(const std::string& text) {
  QMessageBox box(QMessageBox::Information, "Check Level", Q(text), QMessageBox::Ok, this);
  box.setObjectName("CheckLevelBox");
  box.exec();
}

EditorHost::Answer Form1::AskSaveChanges() {
  const auto answer = QMessageBox::warning(this, kBoxTitle,
                                           "The level has changed since it was opened or saved.\n"
                                           "Do you want to save the changes?",
                                           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                           QMessageBox::Save);
  if (answer == QMessageBox::Save) return Answer::Save;
  if (answer == QMessageBox::Discard) return Answer::Discard;
  return Answer::Cancel;
}

bool Form1::AskOverwrite(const std::string& path) {
  return QMessageBox::question(this, kBoxTitle, Q(path + " already exists.\nDo you want to replace it?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void Form1::SetGridEnabled(bool enabled) {
  grid_->setEnabled(enabled);
  // The cursor keys work on the grid as soon as a level shows.
  if (enabled) grid_->setFocus();
}

bool Form1::GridEnabled() const { return grid_->isEnabled(); }

void Form1::RepaintGrid() { grid_->repaint(); }

void Form1::StateChanged() {
  QPalette palette = swatch_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(doc_.ArrowColour | 0xFF000000u));
  swatch_->setPalette(palette);
  const int tool = QString(QChar(doc_.CurrentTool)).toInt(nullptr, 16);
  if (tool >= 0 && tool < 16 && !buttons_[static_cast<size_t>(tool)]->isChecked())
    buttons_[static_cast<size_t>(tool)]->setChecked(true);
  if (doc_.PicturePath != lastPicture_) {
    lastPicture_ = doc_.PicturePath;
    if (!lastPicture_.empty()) {
      settings_.Remember(Q(lastPicture_));
      FillRecentMenu();
    }
  }
  grid_->update();
}

bool Form1::LoadPicture(const std::string& path, Bitmap& out, std::string& error) {
  return LoadJpegPicture(path, out, error);
}

bool Form1::WriteLevelPicture(const LevelRows& rows, int theme, const std::string& path, std::string& error) {
  // Written whole beside the target and then put in place, so a failure leaves any old picture.
  const QImage picture = RenderLevelPicture(rows, theme);
  QSaveFile file(Q(path));
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "JPEG", 95) || !file.commit()) {
    error = "the picture could not be written there";
    return false;
  }
  return true;
}

bool Form1::StartGame(const std::string& picturePath, std::string& error) {
  const QString program = Q(gameProgram_);
  if (!QProcess::startDetached(program, {"--level", Q(picturePath)}, Q(appDir_))) {
    error = "could not run " + program.toStdString();
    return false;
  }
  return true;
}
