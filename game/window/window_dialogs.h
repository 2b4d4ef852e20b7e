#pragma once
// WindowDialogs, the game window's message dialog and about box, made right after its first
// paint and handed to it. The program's main and the runtime benchmark wire the window so.

#include <memory>

namespace munchy::game::ui {

class AboutBox;
class GameWindow;
class MessageDialog;

class WindowDialogs {
 public:
  // Asks window to make the dialogs, its children, after its first paint. Made after the
  // window and gone before it.
  explicit WindowDialogs(GameWindow& window);
  ~WindowDialogs();
  WindowDialogs(const WindowDialogs&) = delete;
  WindowDialogs& operator=(const WindowDialogs&) = delete;

  // Null until the window's first paint.
  MessageDialog* Message() const { return message_.get(); }

 private:
  std::unique_ptr<MessageDialog> message_;
  std::unique_ptr<AboutBox> about_;
};

}  // namespace munchy::game::ui
