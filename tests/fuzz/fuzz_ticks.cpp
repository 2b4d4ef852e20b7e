// A tick driver: a fuzzed level and a fuzzed sequence of keys and commands played for up to
// 300 ticks under the headless host, with the game's invariants checked after every tick.
//
// Input: 247 bytes for the 13 rows of 19 cells (each byte picks one of 24 characters: the 16
// codes, lower-case letters, "G", a blank and a control character), then one byte per step:
// its low three bits say what happens (0 to 3 ask for up, right, down, left; 4 nothing;
// 5 Pause; 6 Game > Start; 7 End), the rest how many ticks follow (1 to 32).

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/rules/command.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "level/cells.h"
#include "soak_game.h"
#include "soak_player.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

constexpr int kMaxTicks = 300;
constexpr int kCells = kGridColumns * kGridRows;
const std::string kCodes = std::string("0123456789ABCDEFabcdefG ", 24) + '\x01';

Bitmap Picture() {
  Bitmap b(kPictureWidth, kPictureHeight);
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x) b.SetPixel(x, y, static_cast<Pixel>((x * 7) ^ (y * 13)) & 0xFFFFFF);
  return b;
}

// The level is laid as a game start lays it, without its files: a start from the menu goes
// through the files, which are missing here, so it fails and the game goes idle.
void StartOn(const LevelRows& rows, Session& session) {
  static const Bitmap picture = Picture();
  Game& game = session.game;
  Pictures& pictures = session.pictures;
  session.random.seed(1);
  session.folders.UseAppDir("/nonexistent-munchy-fuzz/");
  game.LevelCount = 1;
  InstallSoakSprites(pictures);
  pictures.LevelImage = picture;
  pictures.PlayfieldImage = picture;
  pictures.FrameImage = picture;
  ResetActors(session);
  game.WallRows = rows;
  game.PillsTotal = CountPills(rows);
  LayPills(session);
  game.State = stPlaying;
  game.GameTimerEnabled = true;
  session.host.EnableGameTimer(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < static_cast<size_t>(kCells)) return 0;
  LevelRows rows;
  for (int r = 0; r < kGridRows; ++r) {
    std::string& row = rows[static_cast<size_t>(r)];
    for (int c = 0; c < kGridColumns; ++c) row.push_back(kCodes[data[r * kGridColumns + c] % kCodes.size()]);
  }
  SoakHost host;
  Session session(host);
  host.Watched = &session.game;
  StartOn(rows, session);
  InvariantWatch watch(IsConsistent(rows));
  PowerClock power;
  FUZZ_CHECK(watch.Check(session.game, host).empty());

  int ticks = 0;
  for (size_t i = static_cast<size_t>(kCells); i < size && ticks < kMaxTicks; ++i) {
    const int what = data[i] & 7;
    const int count = 1 + (data[i] >> 3);
    static constexpr int kWays[] = {dirUp, dirRight, dirDown, dirLeft};
    if (what < 4 && session.game.State == stPlaying) Apply(session, {Command::Direction, kWays[what]});
    if (what == 5) {
      watch.Command();
      Apply(session, {Command::Pause});
    }
    if (what == 6) {
      watch.Command();
      Apply(session, {Command::Start});
      AnswerBoxes(session);
    }
    if (what == 7) {
      watch.Command();
      Apply(session, {Command::End});
    }
    for (int t = 0; t < count && ticks < kMaxTicks; ++t, ++ticks) {
      Apply(session, {Command::GameTimer});
      AnswerBoxes(session);
      power.Tick(session, host);
      const std::string broken = watch.Check(session.game, host);
      if (!broken.empty()) std::fprintf(stderr, "tick %d: %s\n", ticks, broken.c_str());
      FUZZ_CHECK(broken.empty());
    }
  }
  return 0;
}
