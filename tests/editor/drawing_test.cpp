// Pixels of the editor's grid: a cell's picture, tile and transparent colour, the start
// marker, plain cells with no document, and the arrow recolouring.

#include <QImage>
#include <set>

#include "editor/document/grid_painter.h"
#include "editor_fixture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::editor;

namespace {

constexpr Pixel kArrow = kBlack;
constexpr Pixel kOutline = RGB(255, 255, 255);
constexpr Pixel kMarkerDot = RGB(200, 0, 0);

// Tile k: background RGB(10k, 200, 50) (its bottom-left pixel), a black arrow pixel at
// (10, 10) and a white one at (12, 12). Tile 2 also uses tile 1's background at (20, 20).
// The marker: teal with a black pixel at (5, 5) and a red one at (6, 6).
Pixel Background(int k) { return RGB(10 * k, 200, 50); }

void WriteBmp(const std::string& path, const Bitmap& b) {
  QImage image(b.Width(), b.Height(), QImage::Format_RGB32);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) image.setPixel(x, y, b.GetPixel(x, y) | 0xFF000000u);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "BMP"));
}

class EditorDrawingTest : public EditorRulesTest {
 public:
  void WriteTiles(const std::string& dir, bool withTile7 = true) {
    for (int k = 0; k <= 15; ++k) {
      if (k == 7 && !withTile7) continue;
      Bitmap tile(32, 32, Background(k));
      tile.SetPixel(10, 10, kArrow);
      tile.SetPixel(12, 12, kOutline);
      if (k == 2) tile.SetPixel(20, 20, Background(1));
      WriteBmp(folder.Path(dir + std::string(1, HexDigit(k)) + ".bmp"), tile);
    }
    Bitmap marker(32, 32, kMarkerKey);
    marker.SetPixel(5, 5, kArrow);
    marker.SetPixel(6, 6, kMarkerDot);
    WriteBmp(folder.Path(dir + "start.bmp"), marker);
  }
  void SetUpLevel() {
    WriteTiles("app/");
    ASSERT_TRUE(tiles.Load(folder.Folder() + "app/").empty());
    cmds.New();
    // A picture whose every pixel tells where it is.
    doc.LevelPicture = Bitmap(640, 447);
    for (int y = 0; y < 447; ++y)
      for (int x = 0; x < 640; ++x) doc.LevelPicture.SetPixel(x, y, RGB(x & 0xFF, y & 0xFF, (x >> 8) * 16 + (y >> 8)));
  }
  QRgb At(int x, int y) {
    RenderGrid(image, doc, tiles, GridDecor{});
    return image.pixel(x, y) & 0x00FFFFFFu;
  }
  Pixel PictureAt(int x, int y) { return doc.LevelPicture.GetPixel(x, y); }

  QImage image;
};

TEST_F(EditorDrawingTest, CellShowsPictureThenTileThroughItsTransparentColour) {
  SetUpLevel();
  cmds.ChooseTool('A');
  cmds.PaintCell(3, 5);
  const int left = 32 * 3 - 16, top = 32 * 5 - 16;
  struct Probe {
    int x, y;
    Pixel expected;
  };
  const std::vector<Probe> probes = {
      {left + 10, top + 10, kArrow},                       // the tile's arrow
      {left + 12, top + 12, kOutline},                     // another tile colour
      {left + 0, top + 0, PictureAt(left, top)},           // tile background: the picture shows
      {left + 30, top + 30, PictureAt(left + 30, top + 30)},
      {left + 31, top + 10, kGridLineColour & 0xFFFFFF},   // the line after the cell
      {left + 10, top + 31, kGridLineColour & 0xFFFFFF},
      {left - 22, top + 10, PictureAt(left - 22, top + 10)},  // cell (2, 5) holds "0": picture only
      {3, 3, PictureAt(3, 3)},                             // border cell (0, 0): the picture's margin
      {630, 440, PictureAt(630, 440)},                     // border cell (20, 14)
      {15, 40, kGridLineColour & 0xFFFFFF},                // the line after border column 0
      {645, 100, kGridWindowColour & 0xFFFFFF},            // past the last line
  };
  for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.expected) << p.x << "," << p.y;

  cmds.ChooseTool('0');
  cmds.PaintCell(3, 5);
  EXPECT_EQ(At(left + 10, top + 10), PictureAt(left + 10, top + 10));
}

TEST_F(EditorDrawingTest, EachTileKeysOnItsOwnBottomLeftColour) {
  SetUpLevel();
  cmds.ChooseTool('2');
  cmds.PaintCell(4, 4);
  const int left = 32 * 4 - 16, top = 32 * 4 - 16;
  // Tile 1's background is an ordinary colour on tile 2.
  EXPECT_EQ(At(left + 20, top + 20), Background(1));
  EXPECT_EQ(At(left + 21, top + 21), PictureAt(left + 21, top + 21));
}

TEST_F(EditorDrawingTest, StartMarkerShowsOnItsCellWhateverTheCode) {
  SetUpLevel();
  const int left = 32 * 8 - 16, top = 32 * 9 - 16;
  for (char code : {'0', 'F'}) {
    cmds.ChooseTool(code);
    cmds.PaintCell(8, 9);
    SCOPED_TRACE(code);
    EXPECT_EQ(At(left + 5, top + 5), kArrow);
    EXPECT_EQ(At(left + 6, top + 6), kMarkerDot);
    // Teal lets through what lies under the marker: the tile's arrow, or the picture.
    EXPECT_EQ(At(left + 10, top + 10), code == 'F' ? kArrow : PictureAt(left + 10, top + 10));
    EXPECT_EQ(At(left + 1, top + 1), PictureAt(left + 1, top + 1));
  }
  // Nowhere else.
  EXPECT_EQ(At(32 * 7 - 16 + 6, top + 6), PictureAt(32 * 7 - 16 + 6, top + 6));
}

TEST_F(EditorDrawingTest, NoDocumentShowsPlainCells) {
  SetUpLevel();
  cmds.ChooseTool('F');
  cmds.PaintCell(3, 5);
  host.SaveAnswers = {EditorHost::Answer::Discard};
  cmds.Close();
  EXPECT_EQ(At(32 * 3 - 16 + 10, 32 * 5 - 16 + 10), kGridWindowColour & 0xFFFFFF);
  EXPECT_EQ(At(3, 3), kGridWindowColour & 0xFFFFFF);
  EXPECT_EQ(At(15, 3), kGridLineColour & 0xFFFFFF);
}

TEST_F(EditorDrawingTest, BadCodeAndMissingTileAreMarkedNotBlanked) {
  WriteTiles("app/", false);
  const std::vector<std::string> missing = tiles.Load(folder.Folder() + "app/");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].rfind("7.bmp", 0), 0u);
  cmds.New();
  doc.LevelPicture = Bitmap(640, 447, RGB(1, 1, 1));
  doc.CellRows[0][0] = 'G';
  doc.CellRows[0][1] = '7';
  RenderGrid(image, doc, tiles, GridDecor{});
  auto colours = [&](int column) {
    std::set<QRgb> seen;
    for (int y = 16; y < 47; ++y)
      for (int x = 32 * column - 16; x < 32 * column + 15; ++x) seen.insert(image.pixel(x, y) & 0xFFFFFF);
    return seen;
  };
  EXPECT_TRUE(colours(1).count(kBadCellColour & 0xFFFFFF));
  EXPECT_GT(colours(2).size(), 1u);  // the digit over the picture
  EXPECT_TRUE(doc.DocumentOpen);
  EXPECT_EQ(colours(3), std::set<QRgb>{RGB(1, 1, 1)});
}

// The arrow colour: which choices recolour, and what stays.
TEST_F(EditorDrawingTest, ArrowColourReplacesExactlyTheOldColour) {
  struct Case {
    const char* name;
    std::optional<Pixel> chosen;
    bool refused;
    Pixel arrowsAfter;
  };
  const Pixel blue = RGB(0, 0, 255);
  const std::vector<Case> cases = {
      {"cancelled", std::nullopt, false, kBlack},
      {"teal", kMarkerKey, true, kBlack},
      {"a tile's transparent colour", Background(5), true, kBlack},
      {"the current colour", kBlack, false, kBlack},
      {"blue", blue, false, blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTiles("app/");
    tiles = TileSet();
    ASSERT_TRUE(tiles.Load(folder.Folder() + "app/").empty());
    doc.ArrowColour = kBlack;
    std::vector<Bitmap> before;
    for (int k = 1; k <= 15; ++k) before.push_back(*tiles.Tile(k));
    host.Messages.clear();
    host.Colours = {c.chosen};

    cmds.ChangeArrowColour();

    EXPECT_EQ(host.Messages, c.refused ? std::vector<std::string>{kBadColourMessage} : std::vector<std::string>{});
    EXPECT_EQ(doc.ArrowColour, c.arrowsAfter);
    for (int k = 1; k <= 15; ++k) {
      const Bitmap& tile = *tiles.Tile(k);
      EXPECT_EQ(tile.GetPixel(10, 10), c.arrowsAfter);
      // Every other pixel as it was.
      Bitmap expected = before[static_cast<size_t>(k - 1)];
      expected.SetPixel(10, 10, c.arrowsAfter);
      EXPECT_EQ(tile.Pixels(), expected.Pixels()) << k;
      // The palette keeps its start-up glyphs.
      EXPECT_EQ(tiles.Glyph(k)->GetPixel(10, 10), kBlack);
    }
    EXPECT_EQ(tiles.Glyph(0)->GetPixel(10, 10), kBlack);
    EXPECT_EQ(tiles.Marker()->GetPixel(5, 5), c.arrowsAfter);
    EXPECT_EQ(tiles.Marker()->GetPixel(6, 6), kMarkerDot);
    EXPECT_EQ(tiles.Marker()->GetPixel(0, 0), kMarkerKey);
  }
}

TEST_F(EditorDrawingTest, RecolouredArrowsShowOnTheGrid) {
  SetUpLevel();
  cmds.ChooseTool('C');
  cmds.PaintCell(2, 2);
  host.Colours = {RGB(0, 255, 0)};
  cmds.ChangeArrowColour();
  EXPECT_EQ(At(32 * 2 - 16 + 10, 32 * 2 - 16 + 10), RGB(0, 255, 0));
}

}  // namespace
