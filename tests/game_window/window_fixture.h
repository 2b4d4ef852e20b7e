#pragma once
// A game window over a recording audio device, reading small pictures from a private
// folder; and a catcher that answers the modal boxes a test makes the window open.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/window/about_box.h"
#include "game/window/game_window.h"
#include "game/window/message_dialog.h"
#include "game_window_probe.h"
#include "recording_audio.h"

// A folder with images/, levels/ and audio/ and the pictures the window loads.
class AppFolder {
 public:
  AppFolder();
  ~AppFolder();
  const std::string& Folder() const { return dir_; }  // with a trailing "/"
  // Writes a w x h BMP of one colour into images/.
  void WritePicture(const std::string& name, int w, int h, QColor colour) const;
  void Remove(const std::string& name) const;
  // The sprites a game's start loads, each of one colour.
  void WriteSprites() const;

  static constexpr QRgb kTitleColour = 0xFF3060C0;
  static constexpr QRgb kStatbarColour = 0xFF405020;

 private:
  std::string dir_;
};

// Writes levels 1..count of a level set in dir (made when missing): one walled ring each, the
// pictures in shades that tell the levels apart; and description, when given, as its set.txt.
void WriteLevelSet(const std::string& dir, int count, const std::string& description = {});

// The item of the window's menu (0 Game, 1 Options, 2 Help) whose words are text, the Alt
// letter's "&" left out; null when there is none.
QAction* MenuItem(munchy::game::ui::GameWindow& window, int menu, const QString& text);

// The control of box with this object name, as a T; null, and a failed test, when there is none.
template <class T>
T* Control(const QWidget& box, const char* name) {
  T* control = box.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << "no control named " << name;
  return control;
}

// Answers a modal box as a player would: OK on the message dialog and the about box (nothing
// else closes them), the box's own close on any other.
void AnswerOk(QWidget* box);
// Answers Yes where the box asks ("End the current game?"), else as AnswerOk does.
void AnswerYes(QWidget* box);

// Looks for a modal window every few milliseconds while it lives; each one found is noted
// (its title and its text) and handed to the answer, which is AnswerOk by default.
class ModalCatcher {
 public:
  struct Seen {
    QString title;
    QString text;
    QWidget* widget;
  };
  explicit ModalCatcher(std::function<void(QWidget*)> answer = nullptr);
  std::vector<Seen> seen;

 private:
  QTimer timer_;
  std::function<void(QWidget*)> answer_;
};

// The boxes of the game open modal to the window and return at once (no event loop runs in a
// command): waits, the event loop running, until catcher has seen count of them and none is open
// any more, their answers applied; at most five seconds. False if that never came.
bool WaitForBoxes(const ModalCatcher& catcher, std::size_t count = 1);
// Waits, the event loop running, until the game waits on no box (a ModalCatcher answering it);
// at most five seconds. False if it still waits.
bool WaitForAnswer(const munchy::game::Session& session);

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Creates the window (SetUpGame runs) and its dialogs.
  void MakeWindow();
  // The session of the window made last.
  munchy::game::Session& session() { return munchy::testing::GameWindowProbe::GameSession(*window); }

  AppFolder folder;
  std::vector<std::string> log;
  RecordingAudio audio{&log};
  std::unique_ptr<munchy::game::ui::GameWindow> window;
  std::unique_ptr<munchy::game::ui::MessageDialog> dialog;
  std::unique_ptr<munchy::game::ui::AboutBox> about;
};
