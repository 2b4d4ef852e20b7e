#include "platform/gamepad.h"

#include <SDL.h>
#include <dlfcn.h>

#include <map>

namespace munchy::platform {

namespace {

// SDL is loaded when the controllers are first opened, as the audio device loads it: the window
// paints first. Both find the same library, so they share one SDL.
struct SdlLibrary {
// clang-format off
#define MUNCHY_PAD_CALLS(X) \
  X(SDL_SetHint) \
  X(SDL_InitSubSystem) \
  X(SDL_QuitSubSystem) \
  X(SDL_WasInit) \
  X(SDL_Quit) \
  X(SDL_PollEvent) \
  X(SDL_GameControllerOpen) \
  X(SDL_GameControllerClose) \
  X(SDL_GameControllerGetJoystick) \
  X(SDL_JoystickInstanceID) \
  X(SDL_GameControllerEventState)
// clang-format on
#define MUNCHY_PAD_POINTER(name) decltype(&::name) name = nullptr;
  MUNCHY_PAD_CALLS(MUNCHY_PAD_POINTER)
#undef MUNCHY_PAD_POINTER
  bool loaded = false;
};

const SdlLibrary* Sdl() {
  static const SdlLibrary library = [] {
    SdlLibrary lib;
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!sdl) return lib;
    bool all = true;
#define MUNCHY_PAD_FIND(name)                                         \
  lib.name = reinterpret_cast<decltype(lib.name)>(dlsym(sdl, #name)); \
  all = all && lib.name != nullptr;
    MUNCHY_PAD_CALLS(MUNCHY_PAD_FIND)
#undef MUNCHY_PAD_FIND
    lib.loaded = all;
    return lib;
  }();
  return library.loaded ? &library : nullptr;
}
#undef MUNCHY_PAD_CALLS

int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadEvent::South;
    case SDL_CONTROLLER_BUTTON_START: return GamepadEvent::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadEvent::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadEvent::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadEvent::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadEvent::DpadRight;
    default: return GamepadEvent::Other;
  }
}

int AxisOf(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadEvent::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadEvent::LeftY;
    default: return GamepadEvent::OtherAxis;
  }
}

class SdlGamepads : public Gamepads {
 public:
  ~SdlGamepads() override {
    if (!open_) return;
    for (auto& [id, controller] : controllers_) Sdl()->SDL_GameControllerClose(controller);
    Sdl()->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // The audio device may still hold SDL; the last one out lets it go.
    if (Sdl()->SDL_WasInit(SDL_INIT_EVERYTHING) == 0) Sdl()->SDL_Quit();
  }

  bool Open() override {
    if (open_) return true;
    const SdlLibrary* sdl = Sdl();
    if (!sdl) return false;
    // The window system owns the process: SDL must not swallow SIGINT and SIGTERM. There is no
    // SDL window, so SDL would never see the focus: the game window decides what counts.
    sdl->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl->SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    sdl->SDL_GameControllerEventState(SDL_ENABLE);
    open_ = true;
    return true;
  }

  void Poll(std::vector<GamepadEvent>& out) override {
    if (!open_) return;
    SDL_Event e;
    while (Sdl()->SDL_PollEvent(&e) != 0) {
      switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: Add(e.cdevice.which, out); break;
        case SDL_CONTROLLERDEVICEREMOVED: Remove(e.cdevice.which, out); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          if (controllers_.count(e.cbutton.which) != 0)
            out.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? GamepadEvent::ButtonDown : GamepadEvent::ButtonUp,
                           e.cbutton.which, ButtonOf(e.cbutton.button), 0});
          break;
        case SDL_CONTROLLERAXISMOTION:
          if (controllers_.count(e.caxis.which) != 0)
            out.push_back({GamepadEvent::AxisMoved, e.caxis.which, AxisOf(e.caxis.axis), e.caxis.value});
          break;
        default: break;  // joystick, audio and other events of SDL's queue
      }
    }
  }

 private:
  // which: the device index of an added controller.
  void Add(int deviceIndex, std::vector<GamepadEvent>& out) {
    SDL_GameController* controller = Sdl()->SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = Sdl()->SDL_JoystickInstanceID(Sdl()->SDL_GameControllerGetJoystick(controller));
    // A controller opened twice (its event came twice) keeps one reference.
    if (controllers_.count(id) != 0) {
      Sdl()->SDL_GameControllerClose(controller);
      return;
    }
    controllers_[id] = controller;
    out.push_back({GamepadEvent::Added, id, 0, 0});
  }

  // which: the instance id of a removed controller.
  void Remove(int id, std::vector<GamepadEvent>& out) {
    auto it = controllers_.find(id);
    if (it == controllers_.end()) return;
    Sdl()->SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    out.push_back({GamepadEvent::Removed, id, 0, 0});
  }

  bool open_ = false;
  std::map<int, SDL_GameController*> controllers_;
};

}  // namespace

std::unique_ptr<Gamepads> MakeSdlGamepads() { return std::make_unique<SdlGamepads>(); }

}  // namespace munchy::platform
