#pragma once
// The editor's pictures (the fifteen tiles, the start marker, the palette glyphs) and the arrow
// recolouring. Used by the command rules, the grid drawing and the tile palette.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace munchy::editor {

class TileSet {
 public:
  // Loads "start.bmp", "0.bmp" and "1.bmp".."F.bmp" from dir (ending in "/"). Returns the file
  // names that could not be loaded, each with its reason; the rest stay usable.
  std::vector<std::string> Load(const std::string& dir);

  // Tile of value 1..15, or nullptr when its file was missing.
  const platform::Bitmap* Tile(int value) const;
  const platform::Bitmap* Marker() const { return marker_ ? &*marker_ : nullptr; }
  // The palette glyph of code 0..15: copies taken at load, never recoloured.
  const platform::Bitmap* Glyph(int code) const;

  // A tile's transparent colour: its bottom-left pixel, read when it is drawn.
  static platform::Pixel AutoTransparentColour(const platform::Bitmap& tile);

  // True when arrows of this colour would vanish: teal (the marker's key) or the transparent
  // colour of any loaded tile.
  bool HidesArrows(platform::Pixel colour) const;

  // Every pixel of exactly oldColour on the tiles and the marker becomes newColour.
  void Recolour(platform::Pixel oldColour, platform::Pixel newColour);

 private:
  std::array<std::optional<platform::Bitmap>, 15> tiles_;
  std::optional<platform::Bitmap> marker_;
  std::array<std::optional<platform::Bitmap>, 16> glyphs_;
};

}  // namespace munchy::editor
