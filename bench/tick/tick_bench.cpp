// One game tick on a 640 x 447 frame: four ghosts roam a ring with two junctions in the top
// rows while the hero runs round a ring of its own lower down, so nobody touches and every
// actor moves and is drawn each tick. The host ignores the window copies.

#include <benchmark/benchmark.h>

#include <string>

#include "game/rules/command.h"
#include "game/rules/game_host.h"
#include "game/rules/movement.h"
#include "game/rules/playfield.h"
#include "game/rules/session.h"
#include "game/rules/transitions.h"
#include "quiet_host.h"
#include "tests/support/disc_sprites.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

Bitmap Noise(int w, int h, Pixel seed) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, ((seed * 0x9E3779B1u) ^ static_cast<Pixel>((y * 1031 + x) * 0x85EBCA6Bu)) & 0xFFFFFF);
  return b;
}

void SetUpGame(Session& session) {
  Game& game = session.game;
  Pictures& pictures = session.pictures;
  pictures.LevelImage = Noise(kPictureWidth, kPictureHeight, 1);
  pictures.PlayfieldImage = pictures.LevelImage;
  pictures.FrameImage = pictures.LevelImage;
  munchy::testing::InstallDiscSprites(pictures);
  MakeMasks(pictures);
  game.WallRows = {"6AAAAAAAAEAAAAAAAAC", "5000000005000000005", "3AAAAAAAABAAAAAAAA9", "", "", "", "", "",
              "00006AAAAAAC0000000", "0000500000050000000", "00003AAAAAA90000000", "", ""};
  ResetActors(session);
  game.PlayerX = 32 * 6 - 16;  // on the hero's ring
  RequestDirection(session, dirRight);
  game.State = stPlaying;
}

// Round the ring clockwise: a hero that stopped on a corner asks for the next way.
void SteerHero(Session& session) {
  if (session.game.PlayerDir != dirNone) return;
  static constexpr int kNext[] = {dirRight, dirDown, dirLeft, dirUp};
  static int turn = 0;
  turn = (turn + 1) % 4;
  RequestDirection(session, kNext[turn]);
}

void BM_GameTick(benchmark::State& state) {
  QuietHost host;
  Session session(host);
  SetUpGame(session);
  session.game.PowerMode = state.range(0) != 0;
  for (auto _ : state) {
    GameTick(session);
    AnswerBoxes(session);
    SteerHero(session);
    benchmark::DoNotOptimize(session.pictures.FrameImage.Row(0));
  }
  state.counters["ghost_x"] = session.game.Ghosts[1].X;
  state.counters["hero_x"] = session.game.PlayerX;
}
BENCHMARK(BM_GameTick)->Arg(0)->Arg(1)->ArgName("power");

void BM_CopyRect31(benchmark::State& state) {
  const auto mode = static_cast<CopyMode>(state.range(0));
  Bitmap frame = Noise(kPictureWidth, kPictureHeight, 3);
  const Bitmap sheet = Noise(128, 64, 4);
  int x = 16;
  for (auto _ : state) {
    frame.CopyRect(Rect{x, 272, x + 31, 303}, sheet, Rect{32, 0, 63, 31}, mode);
    x = x >= 580 ? 16 : x + 4;
    benchmark::DoNotOptimize(frame.Row(272));
  }
}
BENCHMARK(BM_CopyRect31)->Arg(SRCCOPY)->Arg(SRCAND)->Arg(SRCPAINT)->ArgName("mode");

// A paint while playing draws every pill again: a full level of 247 pills.
void BM_RedrawAllPills(benchmark::State& state) {
  QuietHost host;
  Session session(host);
  SetUpGame(session);
  session.game.WallRows.fill(std::string(kGridColumns, 'F'));
  LayPills(session);
  for (auto _ : state) {
    RedrawPills(session);
    benchmark::DoNotOptimize(session.pictures.FrameImage.Row(0));
  }
}
BENCHMARK(BM_RedrawAllPills);

}  // namespace
