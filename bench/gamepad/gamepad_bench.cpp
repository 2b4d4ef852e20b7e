// From a controller's d-pad press to the hero's step that takes it: the game window plays a real
// game on Qt's offscreen platform while an SDL virtual joystick presses the d-pad at random
// moments of the tick; each press is timed until the end of the first tick that steps with the
// way it asked for. Prints the delays in milliseconds and in ticks, and the cost of one poll.
//
//   gamepad_bench [PRESSES]

#include <SDL.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "game/rules/session.h"
#include "game/window/gamepad_input.h"
#include "game/window/game_window.h"
#include "game/window/message_dialog.h"
#include "game/window/window_dialogs.h"
#include "platform/audio_device.h"
#include "platform/gamepad.h"
#include "tests/support/game_window_probe.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;
using namespace munchy::game::ui;
using munchy::testing::GameWindowProbe;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  QApplication app(argc, argv);

  std::unique_ptr<AudioDevice> audio = MakeMixerAudioDevice();
  std::unique_ptr<Gamepads> pads = MakeSdlGamepads();
  GameWindow window(*audio, {}, nullptr, {});
  GameWindowProbe::OpenSound(window);
  const WindowDialogs dialogs(window);
  window.show();
  window.UseGamepads(*pads);
  GamepadInput* const gamepad = GameWindowProbe::Gamepad(window);
  if (!gamepad) return 1;

  SDL_VirtualJoystickDesc d;
  SDL_zero(d);
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  d.naxes = SDL_CONTROLLER_AXIS_MAX;
  d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  d.name = "bench pad";
  const int device = SDL_JoystickAttachVirtualEx(&d);
  SDL_Joystick* joystick = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
  if (!joystick) {
    std::fprintf(stderr, "no virtual joystick: %s\n", SDL_GetError());
    return 1;
  }

  Session& s = GameWindowProbe::GameSession(window);
  // Every message dialog is answered at once with the controller's south button.
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    const bool open = QApplication::activeModalWidget() != nullptr;
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, open ? 1 : 0);
  });
  answer.start();

  const SDL_GameControllerButton ways[4] = {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                            SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT};
  const int dirs[4] = {dirUp, dirRight, dirDown, dirLeft};
  std::mt19937 random(7);
  std::vector<double> delays, ticks;
  int skipped = 0;

  int n = 0;
  Clock::time_point pressedAt;
  std::int64_t ticksAtPress = 0;
  int wanted = dirNone;
  bool waiting = false;
  // After the window's own handler: the tick has run.
  QObject::connect(&GameWindowProbe::GameTimer(window), &QTimer::timeout, [&] {
    if (!waiting || s.ticksApplied == ticksAtPress) return;
    waiting = false;
    if (s.game.State != stPlaying || s.game.WantedDir != wanted) {
      ++skipped;  // a catch or a level's end came between
    } else {
      delays.push_back(Ms(Clock::now() - pressedAt));
      ticks.push_back(static_cast<double>(s.ticksApplied - ticksAtPress));
    }
  });
  std::function<void()> next = [&] {
    if (n >= presses) {
      QApplication::quit();
      return;
    }
    if (s.game.State == stIdle) Apply(s, {Command::Start});
    for (auto b : ways) SDL_JoystickSetVirtualButton(joystick, b, 0);
    gamepad->Poll();
    if (s.game.State == stPlaying && !waiting) {
      const int i = n % 4;
      wanted = dirs[i];
      s.game.WantedDir = dirNone;
      SDL_JoystickSetVirtualButton(joystick, ways[i], 1);
      pressedAt = Clock::now();
      ticksAtPress = s.ticksApplied;
      waiting = true;
      ++n;
    }
    // The next press at a random moment of a later tick.
    QTimer::singleShot(std::uniform_int_distribution<int>(100, 145)(random), next);
  };
  QTimer::singleShot(300, next);
  app.exec();

  // One poll with nothing to read, as the idle timer and each tick make it.
  const auto t0 = Clock::now();
  constexpr int kPolls = 20000;
  for (int i = 0; i < kPolls; ++i) gamepad->Poll();
  const double pollUs = Ms(Clock::now() - t0) * 1000.0 / kPolls;

  std::printf("presses timed          %zu (%d left out: a catch or a level's end came between)\n", delays.size(),
              skipped);
  std::printf("press to step, ms      median %.1f   p95 %.1f   max %.1f   (one tick is %d ms)\n",
              Percentile(delays, 0.5), Percentile(delays, 0.95), Percentile(delays, 1.0), kGameTickMs);
  std::printf("press to step, ticks   median %.0f   max %.0f\n", Percentile(ticks, 0.5), Percentile(ticks, 1.0));
  std::printf("one poll, nothing new  %.2f us\n", pollUs);
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  return 0;
}
