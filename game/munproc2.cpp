/*
 * Both loaders report failure with the reason "not ready", so StartNewGame shows that text and
 * returns while the game is idle, before it resets actors, loads a level or starts the game timer.
 */
#include "game/munproc2.h"

#include "game/munproc.h"
#include "game/munvar.h"

void ResetActors() {}
void MovePlayer() {}
void MoveGhost(int) {}
void RequestDirection(int) {}
int RandomBelow(int) { return 0; }
void LayPills() {}
void RedrawPills() {}
bool LoadPicture(const std::string&, Bitmap&, std::string& error) {
  error = "not ready";
  return false;
}
bool LoadSprites(std::string& error) {
  error = "not ready";
  return false;
}
void MakeMasks() {}
void DrawGhost(int, int, int, int, int) {}
void DrawPlayer(int, int, int, int) {}
void DrawPill(int, int, bool) {}
void ErasePill(int, int) {}
const Bitmap& FormPaint() { return TitleImage; }
int SpriteColumn(int) { return 0; }
