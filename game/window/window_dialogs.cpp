/*
 * Puts off building both dialogs until the window's first paint, in a callback that uses this
 * object and so needs it alive.
 */
#include "game/window/window_dialogs.h"

#include "game/window/about_box.h"
#include "game/window/game_window.h"
#include "game/window/message_dialog.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game::ui {

WindowDialogs::WindowDialogs(GameWindow& window) {
  window.AfterFirstPaint([this, &window] {
    message_ = std::make_unique<MessageDialog>(&window);
    about_ = std::make_unique<AboutBox>(&window);
    window.UseDialogs(*message_, *about_);
  });
}

// Defined here, where both dialog classes are complete, as unique_ptr needs to delete them.
WindowDialogs::~WindowDialogs() = default;

}  // namespace munchy::game::ui
