// Masks: exactly the colour-key pixels become white in the mask and black in the sheet.

#include <array>
#include <utility>

#include "drawing_fixture.h"
#include "game/rules/playfield.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

// Colours at and around the key: only the first is transparent.
constexpr std::array<Pixel, 8> kPalette{kColourKey,        RGB(129, 128, 0), RGB(128, 127, 0), RGB(128, 128, 1),
                                        RGB(255, 255, 255), RGB(0, 0, 0),     RGB(128, 128, 128), RGB(0, 128, 128)};

// The colour index goes up by 1 along a row and by 3 from row to row, so the key sits at another x
// in each neighbouring row. Sheets narrower than 8 still get one: at width 4 and shift 4 the first
// is at (1, 1).
Bitmap KeyedSheet(int w, int h, int shift) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, kPalette[static_cast<std::size_t>((x + 3 * y + shift) % 8)]);
  return b;
}

using MasksTest = DrawingTest;

TEST_F(MasksTest, KeyBecomesWhiteMaskAndBlackSheetOthersUnchanged) {
  struct Pair {
    const char* name;
    Bitmap* sheet;
    Bitmap* mask;
    int w, h;
  };
  // The five sizes all differ, so a mask made from the wrong sheet fails on its width or height.
  const std::array<Pair, 5> pairs{{{"player", &pictures.PlayerSheet, &pictures.PlayerMask, 12, 7},
                                   {"ghost", &pictures.GhostSheet, &pictures.GhostMask, 9, 5},
                                   {"scared ghost", &pictures.ScaredGhostSheet, &pictures.ScaredGhostMask, 5, 9},
                                   {"pill", &pictures.PillSprite, &pictures.PillMask, 6, 6},
                                   {"power pill", &pictures.PowerPillSprite, &pictures.PowerPillMask, 4, 11}}};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    *pairs[i].sheet = KeyedSheet(pairs[i].w, pairs[i].h, static_cast<int>(i));
    *pairs[i].mask = PatternBitmap(3, 20, 77);  // a leftover of another size
  }
  // UsePatternPictures is not called in this test, because it sets MasksBuilt and this call would
  // then do nothing.
  MakeMasks(pictures);
  EXPECT_TRUE(pictures.MasksBuilt);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    // Built again from the same shift, because MakeMasks blackens the key pixels in the sheet
    // itself.
    const Bitmap original = KeyedSheet(p.w, p.h, static_cast<int>(i));
    ASSERT_EQ(p.mask->Width(), p.w) << p.name;
    ASSERT_EQ(p.mask->Height(), p.h) << p.name;
    ASSERT_EQ(p.sheet->Width(), p.w) << p.name;
    for (int y = 0; y < p.h; ++y) {
      for (int x = 0; x < p.w; ++x) {
        const bool key = original.GetPixel(x, y) == kColourKey;
        EXPECT_EQ(p.mask->GetPixel(x, y), key ? kMaskWhite : kMaskBlack) << p.name << " " << x << "," << y;
        EXPECT_EQ(p.sheet->GetPixel(x, y), key ? kMaskBlack : original.GetPixel(x, y)) << p.name << " " << x << "," << y;
      }
    }
  }
}

// Pixel (1, 1) of this sheet has colour index 4, white, so it is no key pixel at the first call.
// Turned into one afterwards, it has to survive the second call, and the mask must not gain a
// white pixel there.
TEST_F(MasksTest, MadeOnlyOnce) {
  pictures.GhostSheet = KeyedSheet(8, 8, 0);
  MakeMasks(pictures);
  const Bitmap maskAfterFirst = pictures.GhostMask;
  // A second call must not treat the already blackened sheet again, nor anything new.
  pictures.GhostSheet.SetPixel(1, 1, kColourKey);
  MakeMasks(pictures);
  EXPECT_EQ(pictures.GhostSheet.GetPixel(1, 1), kColourKey);
  EXPECT_EQ(pictures.GhostMask.Pixels(), maskAfterFirst.Pixels());
}

}  // namespace
