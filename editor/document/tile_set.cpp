/*
 * Holds two sets of pictures: tiles and marker, which Recolour edits in place, and glyphs, which
 * keep the look they were loaded with. Load fills both, and a picture that fails is left empty, so
 * lookups give nullptr and the other methods skip it.
 */
#include "editor/document/tile_set.h"

#include <QCoreApplication>

#include "editor/document/editor_document.h"
#include "platform/picture.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor {

std::vector<std::string> TileSet::Load(const std::string& dir) {
  std::vector<std::string> missing;
  auto load = [&](const std::string& name, std::optional<Bitmap>& into) {
    Bitmap picture;
    std::string error;
    // A file that reads well but holds no pixels is treated as missing too.
    if (ReadPictureFile(dir + name, picture, error) && !picture.Empty()) {
      into = std::move(picture);
    } else {
      into.reset();
      missing.push_back(
          name + " (" +
          (error.empty() ? QCoreApplication::translate("TileSet", "empty picture").toStdString() : error) + ")");
    }
  };
  load("start.bmp", marker_);
  if (marker_) {
    marker_->Transparent = true;
    marker_->TransparentColor = kMarkerKey;
  }
  load("0.bmp", glyphs_[0]);
  for (int k = 1; k <= 15; ++k) {
    // Tiles start at value 1, glyphs at code 0: value 10 is A.bmp, kept in tiles_[9] and
    // glyphs_[10].
    std::optional<Bitmap>& tile = tiles_[static_cast<size_t>(k - 1)];
    load(std::string(1, HexDigit(k)) + ".bmp", tile);
    if (tile) {
      tile->Transparent = true;
      tile->TransparentColor = AutoTransparentColour(*tile);
    }
    glyphs_[static_cast<size_t>(k)] = tile;
  }
  return missing;
}

const Bitmap* TileSet::Tile(int value) const {
  if (value < 1 || value > 15) return nullptr;
  const std::optional<Bitmap>& tile = tiles_[static_cast<size_t>(value - 1)];
  // The pointer leads into this object's own storage, so a later Load can leave it dangling.
  return tile ? &*tile : nullptr;
}

const Bitmap* TileSet::Glyph(int code) const {
  if (code < 0 || code > 15) return nullptr;
  const std::optional<Bitmap>& glyph = glyphs_[static_cast<size_t>(code)];
  return glyph ? &*glyph : nullptr;
}

Pixel TileSet::AutoTransparentColour(const Bitmap& tile) {
  return tile.Empty() ? 0 : tile.GetPixel(0, tile.Height() - 1);
}

bool TileSet::HidesArrows(Pixel colour) const {
  if (colour == kMarkerKey) return true;
  for (const std::optional<Bitmap>& tile : tiles_)
    if (tile && AutoTransparentColour(*tile) == colour) return true;
  return false;
}

void TileSet::Recolour(Pixel oldColour, Pixel newColour) {
  if (oldColour == newColour) return;
  auto recolour = [&](Bitmap& picture) {
    // The copy serves as the source, so that the picture is not read while it is being
    // overwritten.
    const Bitmap scratch = picture;
    const Rect square{0, 0, 32, 32};
    picture.BrushCopy(square, scratch, square, oldColour, newColour);
  };
  for (std::optional<Bitmap>& tile : tiles_)
    if (tile) recolour(*tile);
  if (marker_) recolour(*marker_);
}

}  // namespace munchy::editor
