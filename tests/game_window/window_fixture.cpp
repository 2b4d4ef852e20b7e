/*
 * Builds a temporary folder of generated pictures and levels, opens a game window on it, and
 * answers the modal boxes the window shows. ModalCatcher works from a timer, so it notes and
 * answers boxes only while an event loop runs; WaitForBoxes and WaitForAnswer run that loop until
 * the answers have taken effect. The sprites and the level set are written by separate calls,
 * which a test makes before it starts a game.
 */
#include "window_fixture.h"
#include "tests/support/game_window_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;


namespace fs = std::filesystem;

AppFolder::AppFolder() {
  char pattern[] = "/tmp/munchy-window-XXXXXX";
  // mkdtemp fills in the X's in place, so pattern has to be a writable array. The subfolders come
  // before the pictures because QImage::save creates no folders.
  dir_ = std::string(mkdtemp(pattern)) + "/";
  for (const char* sub : {"images", "levels", "audio"}) fs::create_directories(dir_ + sub);
  WritePicture("title.bmp", 640, 480, QColor::fromRgb(kTitleColour));
  WritePicture("statbar.bmp", 640, 43, QColor::fromRgb(kStatbarColour));
}

AppFolder::~AppFolder() {
  // With an error_code, remove_all reports a failure instead of throwing, which in a destructor
  // would end the test program.
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

void AppFolder::WritePicture(const std::string& name, int w, int h, QColor colour) const {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  // A failed ASSERT returns from this function only; the caller carries on without the picture.
  ASSERT_TRUE(image.save(QString::fromStdString(dir_ + "images/" + name), "BMP"));
}

void AppFolder::Remove(const std::string& name) const { fs::remove(dir_ + "images/" + name); }

void AppFolder::WriteSprites() const {
  struct Sprite {
    const char* name;
    int w, h;
  };
  for (const Sprite& s : {Sprite{"mun.bmp", 128, 64}, Sprite{"ghost.bmp", 128, 32}, Sprite{"bghost.bmp", 128, 32},
                          Sprite{"dot.bmp", 24, 24}, Sprite{"pdot.bmp", 24, 24}})
    WritePicture(s.name, s.w, s.h, QColor(200, 200, 0));
}

void WriteLevelSet(const std::string& dir, int count, const std::string& description) {
  static const char* const kRing[] = {
      "6AAAAAAC00000000000", "5000000500000000000", "5000000500000000000", "5000000500000000000",
      "5000000500000000000", "5000000500000000000", "5000000500000000000", "5000000500000000000",
      "3AAAAAA900000000000", "0000000000000000000", "0000000000000000000", "0000000000000000000",
      "0000000000000000000",
  };
  fs::create_directories(dir);
  for (int n = 1; n <= count; ++n) {
    QImage picture(640, 447, QImage::Format_RGB32);
    // Red is 30 for level 1 and 60 for level 2; it stays within QColor's limit of 255 up to level
    // 8 (240).
    picture.fill(QColor(30 * n, 60, 90));
    const std::string base = dir + "/grid" + std::to_string(n);
    ASSERT_TRUE(picture.save(QString::fromStdString(base + ".jpg"), "JPG"));
    std::ofstream data(base + ".dat", std::ios::binary);
    data << "tune.mod\r\n";
    for (const char* row : kRing) data << row << "\r\n";
  }
  if (!description.empty()) std::ofstream(dir + "/set.txt", std::ios::binary) << description;
}

QAction* MenuItem(munchy::game::ui::GameWindow& window, int menu, const QString& text) {
  for (QAction* a : window.menuBar()->actions()[menu]->menu()->actions())
    if (QString(a->text()).remove('&') == text) return a;
  return nullptr;
}

void AnswerOk(QWidget* box) {
  if (qobject_cast<MessageDialog*>(box) || qobject_cast<AboutBox*>(box))
    Control<QPushButton>(*box, "okButton")->click();
  else
    box->close();
}

void AnswerYes(QWidget* box) {
  auto* question = qobject_cast<QMessageBox*>(box);
  // button() gives null when the box has no Yes button, so such a box goes to AnswerOk as well.
  if (QAbstractButton* yes = question ? question->button(QMessageBox::Yes) : nullptr)
    yes->click();
  else
    AnswerOk(box);
}

ModalCatcher::ModalCatcher(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
    // Noted before the answer, which may close the box. A box that its answer leaves open is noted
    // again at the next timeout.
    seen.push_back({w->windowTitle(), text, w});
    if (answer_)
      answer_(w);
    else
      AnswerOk(w);
  });
  timer_.start();
}

bool WaitForBoxes(const ModalCatcher& catcher, std::size_t count) {
  return QTest::qWaitFor(
      [&] {
        QWidget* open = QApplication::activeModalWidget();
        // The count alone is not enough, since a box enters seen before it is answered. Entries
        // from before this call count too, unless the test cleared them.
        return catcher.seen.size() >= count && (!open || !open->isVisible());
      },
      5000);
}

bool WaitForAnswer(const munchy::game::Session& session) {
  return session.game.Waiting == Box::None || QTest::qWaitFor([&] { return session.game.Waiting == Box::None; }, 5000);
}

void WindowTest::MakeWindow() {
  window = std::make_unique<GameWindow>(audio, folder.Folder(), nullptr, WindowStores{});
  GameWindowProbe::OpenSound(*window);
  dialog = std::make_unique<MessageDialog>();
  about = std::make_unique<AboutBox>();
  // The window is handed references; the fixture keeps owning both dialogs.
  window->UseDialogs(*dialog, *about);
}

void WindowTest::TearDown() {
  about.reset();
  dialog.reset();
  window.reset();
}
