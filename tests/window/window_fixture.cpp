/*
 * Gives window tests a throwaway game folder and closes the modal boxes that would otherwise hold
 * a test up. AppFolder fills the folder the window is given and deletes it when destroyed. A
 * ModalCatcher has to exist before a box opens: its timer runs inside the box's own event loop,
 * records the box and answers it.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <unistd.h>

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;


namespace fs = std::filesystem;

AppFolder::AppFolder() {
  // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
  char pattern[] = "/tmp/munchy-window-XXXXXX";
  dir_ = std::string(mkdtemp(pattern)) + "/";
  for (const char* sub : {"images", "levels", "audio"}) fs::create_directories(dir_ + sub);
  WritePicture("title.bmp", 640, 480, QColor::fromRgb(kTitleColour));
  WritePicture("statbar.bmp", 640, 43, QColor::fromRgb(kStatbarColour));
}

AppFolder::~AppFolder() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which a destructor must not do.
  fs::remove_all(dir_, ec);
}

void AppFolder::WritePicture(const std::string& name, int w, int h, QColor colour) const {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(dir_ + "images/" + name), "BMP"));
}

void AppFolder::Remove(const std::string& name) const { fs::remove(dir_ + "images/" + name); }

void AnswerOk(QWidget* box) {
  if (qobject_cast<MessageDialog*>(box) || qobject_cast<AboutBox*>(box))
    Control<QPushButton>(*box, "okButton")->click();
  else
    box->close();
}

ModalCatcher::ModalCatcher(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
    // Recorded before the answer, which may close the box; one still open at the next tick is
    // recorded again.
    seen.push_back({w->windowTitle(), text, w});
    if (answer_)
      answer_(w);
    else
      AnswerOk(w);
  });
  timer_.start();
}

void WindowTest::MakeWindow() {
  window = std::make_unique<GameWindow>(audio, folder.Dir(), nullptr, WindowStores{}, SoundStart::AtCreate);
  dialog = std::make_unique<MessageDialog>();
  about = std::make_unique<AboutBox>();
  window->UseDialogs(*dialog, *about);
}

void WindowTest::TearDown() {
  about.reset();
  dialog.reset();
  window.reset();
}
