/*
 * Draws the board in layers: LevelImage is the bare level, PlayfieldImage adds the remaining
 * pills, and FrameImage adds the sprites. A sprite moves by having its old square copied back from
 * the playfield and being stamped on the frame at the new one. Pills are stamped into the
 * playfield itself and erased by copying from the level picture. Stamping needs the masks, so
 * LoadSprites must have succeeded before a pill or sprite is drawn.
 */
#include "game/rules/playfield.h"

#include <array>

#include "game/rules/picture_lookup.h"
#include "game/rules/session.h"
#include "level/cells.h"
#include "level/level_file.h"
#include "platform/picture.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::game {

namespace {

constexpr int kSpriteSize = 31;  // a drawn sprite is the top-left 31 x 31 of its 32 x 32 cell
constexpr int kPillSize = 24;    // pills are drawn whole, 24 x 24
// The mouth opens or closes once more than 200 ms of play have passed: every fifth game tick.
constexpr std::int64_t kMouthPeriodTicks = 200 / kGameTickMs;

Rect SpriteSquare(int x, int y) { return Rect{x, y, x + kSpriteSize, y + kSpriteSize}; }

Rect PillSquare(int column, int row) {
  return Rect{CellLeft(column), CellTop(row), CellLeft(column) + kPillSize, CellTop(row) + kPillSize};
}

// One rectangle covers both the cleared and the drawn square: a step from x 100 to 104 shows 100
// to 135 in one go.
void Show(Session& s, const Rect& oldSquare, const Rect& newSquare) {
  s.host.ShowOnWindow(s.pictures.FrameImage, UnionRect(oldSquare, newSquare));
}

}  // namespace

// The result is a pixel offset into a sheet of 32-pixel cells, not an index. A direction outside
// the four, dirNone included, gives the right-facing cell at 0.
int SpriteColumn(int dir) {
  switch (dir) {
    case dirUp: return 96;
    case dirRight: return 0;
    case dirDown: return 64;
    case dirLeft: return 32;
    default: return 0;
  }
}

void LayPills(Session& s) {
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) {
      char& cell = s.game.PillGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (!IsMazeCell(CellAt(s.game.WallRows, column, row))) {
        cell = ' ';  // nothing left over from an earlier level
        continue;
      }
      const bool power = IsCorner(column, row);
      cell = power ? '#' : '*';
      DrawPill(s.pictures, column, row, power);
    }
  }
}

void RedrawPills(Session& s) {
  for (int row = 1; row <= kGridRows; ++row) {
    for (int column = 1; column <= kGridColumns; ++column) {
      // A cell holding neither mark is left alone, so the grid decides which pills come back.
      const char cell = s.game.PillGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      if (!IsMazeCell(CellAt(s.game.WallRows, column, row))) continue;
      if (cell == '*')
        DrawPill(s.pictures, column, row, false);
      else if (cell == '#')
        DrawPill(s.pictures, column, row, true);
    }
  }
}

bool LoadPicture(const std::string& fileName, Bitmap& bitmap, std::string& error, Links links) {
  return LoadJpegPicture(fileName, bitmap, error, links);
}

bool LoadSprites(Session& s, std::string& error) {
  if (s.pictures.MasksBuilt) return true;
  struct SheetFile {
    const char* name;
    Bitmap* sheet;
  };
  const std::array<SheetFile, 5> files{{{"mun.bmp", &s.pictures.PlayerSheet},
                                        {"ghost.bmp", &s.pictures.GhostSheet},
                                        {"bghost.bmp", &s.pictures.ScaredGhostSheet},
                                        {"dot.bmp", &s.pictures.PillSprite},
                                        {"pdot.bmp", &s.pictures.PowerPillSprite}}};
  for (const SheetFile& f : files) {
    const std::string path = PicturePath(s.folders, f.name);
    // Read into a local first, so a failed file leaves its own sheet as it was. Sheets earlier in
    // the list are already replaced, but MasksBuilt is still false and the next call loads the
    // five again.
    Bitmap loaded;
    std::string reason;
    if (!ReadPictureFile(path, loaded, reason)) {
      error = "The sprite picture \"" + path + "\" could not be loaded: " + reason + ".";
      return false;
    }
    loaded.Transparent = true;
    loaded.TransparentColor = kColourKey;
    *f.sheet = std::move(loaded);
  }
  MakeMasks(s.pictures);
  return true;
}

// Prepares the two-step stamp: AND keeps the background where the mask is white and blacks it out
// under the sprite, then OR adds the sprite, whose surroundings must be black to change nothing.
// The key colour is overwritten in the sheet itself, so this must run on freshly loaded sheets.
void MakeMasks(Pictures& pictures) {
  if (pictures.MasksBuilt) return;
  const std::array<std::pair<Bitmap*, Bitmap*>, 5> pairs{{{&pictures.PlayerSheet, &pictures.PlayerMask},
                                                          {&pictures.GhostSheet, &pictures.GhostMask},
                                                          {&pictures.ScaredGhostSheet, &pictures.ScaredGhostMask},
                                                          {&pictures.PillSprite, &pictures.PillMask},
                                                          {&pictures.PowerPillSprite, &pictures.PowerPillMask}}};
  for (const auto& [sheet, mask] : pairs) {
    mask->SetWidth(sheet->Width());
    mask->SetHeight(sheet->Height());
    for (int y = 0; y < sheet->Height(); ++y) {
      for (int x = 0; x < sheet->Width(); ++x) {
        if (sheet->GetPixel(x, y) == kColourKey) {
          mask->SetPixel(x, y, kMaskWhite);
          sheet->SetPixel(x, y, kMaskBlack);
        } else {
          mask->SetPixel(x, y, kMaskBlack);
        }
      }
    }
  }
  pictures.MasksBuilt = true;
}

void DrawGhost(Session& s, int newX, int newY, int oldX, int oldY, int dir) {
  const int column = SpriteColumn(dir);
  const Rect oldSquare = SpriteSquare(oldX, oldY);
  const Rect newSquare = SpriteSquare(newX, newY);
  // Restored before the new square is drawn because the two may overlap: moving from x 100 to 104,
  // a later restore would cut columns 104 to 130 out of the ghost.
  s.pictures.FrameImage.CopyRect(oldSquare, s.pictures.PlayfieldImage, oldSquare, SRCCOPY);
  // The outline is always that of the first column, whichever way the ghost faces.
  const Bitmap& mask = s.game.PowerMode ? s.pictures.ScaredGhostMask : s.pictures.GhostMask;
  const Bitmap& sheet = s.game.PowerMode ? s.pictures.ScaredGhostSheet : s.pictures.GhostSheet;
  s.pictures.FrameImage.CopyRect(newSquare, mask, Rect{0, 0, kSpriteSize, kSpriteSize}, SRCAND);
  s.pictures.FrameImage.CopyRect(newSquare, sheet, Rect{column, 0, column + kSpriteSize, kSpriteSize}, SRCPAINT);
  Show(s, oldSquare, newSquare);
}

void DrawPlayer(Session& s, int newX, int newY, int oldX, int oldY) {
  // A standing hero keeps facing the way it last moved.
  const int column = s.game.PlayerDir == dirNone ? s.game.LastPlayerColumn : SpriteColumn(s.game.PlayerDir);
  s.game.LastPlayerColumn = column;
  const Rect oldSquare = SpriteSquare(oldX, oldY);
  const Rect newSquare = SpriteSquare(newX, newY);
  s.pictures.FrameImage.CopyRect(oldSquare, s.pictures.PlayfieldImage, oldSquare, SRCCOPY);
  // Counted in game ticks, not by the clock: a replay draws the frames its game drew.
  if (s.ticksApplied - s.game.LastMouthTick > kMouthPeriodTicks && s.game.PlayerStarted) {
    // The next period counts from this draw. With a 50 ms tick the period is 4, and the strict
    // comparison first passes at a difference of 5.
    s.game.LastMouthTick = s.ticksApplied;
    s.game.MouthFrame = 1 - s.game.MouthFrame;
  }
  const int top = s.game.MouthFrame == 1 ? 0 : 32;
  const Rect source{column, top, column + kSpriteSize, top + kSpriteSize};
  s.pictures.FrameImage.CopyRect(newSquare, s.pictures.PlayerMask, source, SRCAND);
  s.pictures.FrameImage.CopyRect(newSquare, s.pictures.PlayerSheet, source, SRCPAINT);
  Show(s, oldSquare, newSquare);
}

void DrawPill(Pictures& pictures, int column, int row, bool power) {
  const Rect p = PillSquare(column, row);
  const Rect whole{0, 0, kPillSize, kPillSize};
  // Clears any sprite standing on this square of the frame, so that the copy back at the end puts
  // just level and pill into the playfield. Drawing a pill over itself leaves the playfield as it
  // was, which lets RedrawPills run at each paint.
  pictures.FrameImage.CopyRect(p, pictures.PlayfieldImage, p, SRCCOPY);
  pictures.FrameImage.CopyRect(p, power ? pictures.PowerPillMask : pictures.PillMask, whole, SRCAND);
  pictures.FrameImage.CopyRect(p, power ? pictures.PowerPillSprite : pictures.PillSprite, whole, SRCPAINT);
  pictures.PlayfieldImage.CopyRect(p, pictures.FrameImage, p, SRCCOPY);
}

// Touches neither the frame nor PillGrid: the frame shows the pill until that square is copied
// from the playfield again, and RedrawPills brings it back unless the caller blanks the cell.
void ErasePill(Pictures& pictures, int column, int row) {
  const Rect p = PillSquare(column, row);
  pictures.PlayfieldImage.CopyRect(p, pictures.LevelImage, p, SRCCOPY);
}

const Bitmap& WindowPicture(Session& s) {
  if (s.game.State == stPlaying) RedrawPills(s);
  // Tested before the pause mark, so an idle game shows its title even with the mark set.
  if (s.game.State == stIdle) return s.pictures.TitleImage;
  if (s.game.PauseMarked) return s.pictures.FrameImage;
  return s.pictures.PlayfieldImage;
}

}  // namespace munchy::game
