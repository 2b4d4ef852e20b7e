#pragma once
// Gamepads: the game controllers plugged in, read as a stream of plain events, and the SDL2
// game controller implementation of it. The game window's GamepadInput reads them; its tests
// drive the real implementation with SDL's virtual joysticks.

#include <cstdint>
#include <memory>
#include <vector>

namespace munchy::platform {

struct GamepadEvent {
  enum Kind : std::uint8_t { Added, Removed, ButtonDown, ButtonUp, AxisMoved };
  // The buttons the game reads; every other button is Other.
  enum Button : std::uint8_t { South, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Other };
  // The left stick's two axes; every other axis is OtherAxis.
  enum Axis : std::uint8_t { LeftX, LeftY, OtherAxis };

  Kind kind = Added;
  int pad = 0;    // which controller: stays the same while it is plugged in
  int which = 0;  // a Button or an Axis
  int value = 0;  // an axis's position, -32768 (left, up) to 32767 (right, down)
};

class Gamepads {
 public:
  virtual ~Gamepads() = default;
  // Starts listening; the controllers already plugged in come as Added events. False when the
  // system offers no controller support at all: then Poll never has anything.
  virtual bool Open() = 0;
  // Appends whatever happened since the last call; cheap when nothing did.
  virtual void Poll(std::vector<GamepadEvent>& out) = 0;
};

// The controllers SDL's mapping database knows. SDL is loaded when Open is first called.
std::unique_ptr<Gamepads> MakeSdlGamepads();

}  // namespace munchy::platform
