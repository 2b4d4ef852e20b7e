// The editor's own work, measured without a window: opening a level (its picture and its data
// file), painting one cell with the full-grid redraw that follows it, drawing the grid alone,
// and recolouring the arrows of the fifteen tiles and the start marker. The tiles and
// levels/grid1.* are read from the folder of this program (the run tree).
//
//   editor_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "editor/document/editor_actions.h"
#include "editor/document/editor_document.h"
#include "editor/document/editor_host.h"
#include "editor/document/grid_painter.h"
#include "editor/document/tile_set.h"
#include "platform/picture.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::editor;

namespace {

std::string RunDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/"; }

// A host that answers every question at once: the chosen picture is always `picture`, the
// colour dialog alternates between two colours, repaints are left to the benchmark itself.
class BenchHost : public EditorHost {
 public:
  std::string picture;
  Pixel colours[2] = {RGB(200, 0, 0), RGB(0, 0, 0)};
  int colourTurn = 0;

  std::optional<std::string> ChoosePicture(const std::string&) override { return picture; }
  std::optional<std::string> ChooseDataFile(const std::string&) override { return std::nullopt; }
  std::optional<std::string> ChooseMusic(const std::string&) override { return std::nullopt; }
  std::optional<Pixel> ChooseColour(Pixel) override { return colours[colourTurn++ % 2]; }
  std::optional<std::string> ChooseNewPicture(const std::string&) override { return std::nullopt; }
  std::optional<int> ChooseTheme() override { return std::nullopt; }
  std::optional<MazeChoice> ChooseMaze() override { return std::nullopt; }
  void ShowMessage(const std::string& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
  void ShowError(const std::string& text) override { std::fprintf(stderr, "error: %s\n", text.c_str()); }
  void ShowProblems(const std::string&) override {}
  Answer AskSaveChanges() override { return Answer::Discard; }
  bool AskOverwrite(const std::string&) override { return false; }
  void SetGridEnabled(bool enabled) override { enabled_ = enabled; }
  bool GridEnabled() const override { return enabled_; }
  void RepaintGrid() override {}
  void StateChanged() override {}
  bool LoadPicture(const std::string& path, Bitmap& out, std::string& error) override {
    return LoadJpegPicture(path, out, error);
  }
  bool WriteLevelPicture(const LevelRows&, int, const std::string&, std::string& error) override {
    error = "not in the benchmark";
    return false;
  }
  bool StartGame(const std::string&, std::string& error) override {
    error = "not in the benchmark";
    return false;
  }

 private:
  bool enabled_ = false;
};

// One editor as the window holds it, with grid1 of the run tree open.
struct Editor {
  EditorDocument doc;
  BenchHost host;
  TileSet tiles;
  EditorActions commands{doc, host, tiles, RunDir()};
  QImage grid{kGridWidth, kGridHeight, QImage::Format_RGB32};

  Editor() {
    const auto missing = tiles.Load(RunDir());
    for (const std::string& name : missing) std::fprintf(stderr, "missing: %s\n", name.c_str());
    host.picture = RunDir() + "levels/grid1.jpg";
    if (!commands.OpenPicture(host.picture)) std::fprintf(stderr, "cannot open %s\n", host.picture.c_str());
  }

  GridDecor Decor(int column, int row) const {
    GridDecor decor;
    decor.problems = &commands.Problems();
    decor.currentColumn = column;
    decor.currentRow = row;
    decor.focused = true;
    return decor;
  }
};

// File > Open of grid1: the picture decoded and size-checked, the data file read, the level
// checked, the document replaced.
void BM_OpenLevel(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    bool ok = editor.commands.OpenPicture(editor.host.picture);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_OpenLevel)->Unit(benchmark::kMillisecond);

// A click on a cell: the code written (one undo step, the live check run again), the cell
// drawn, then the whole grid drawn again, as the window does before it shows the change.
void BM_PaintCellAndRedrawGrid(benchmark::State& state) {
  Editor editor;
  int turn = 0;
  for (auto _ : state) {
    const int column = 1 + turn % 19, row = 1 + (turn / 19) % 13;
    editor.commands.ChooseTool(turn % 2 ? 'A' : '5');
    editor.commands.PaintCell(column, row);
    DrawGridCell(editor.grid, editor.doc, editor.tiles, column, row);
    RenderGrid(editor.grid, editor.doc, editor.tiles, editor.Decor(column, row));
    benchmark::ClobberMemory();
    ++turn;
  }
}
BENCHMARK(BM_PaintCellAndRedrawGrid)->Unit(benchmark::kMicrosecond);

// A drag across a whole row: 19 cells, each painted and the grid redrawn after it; one stroke.
void BM_DragAcrossRow(benchmark::State& state) {
  Editor editor;
  int turn = 0;
  for (auto _ : state) {
    editor.commands.ChooseTool(turn % 2 ? 'A' : 'F');
    editor.commands.BeginStroke();
    for (int column = 1; column <= 19; ++column) {
      editor.commands.PaintCell(column, 9);
      RenderGrid(editor.grid, editor.doc, editor.tiles, editor.Decor(column, 9));
    }
    editor.commands.EndStroke();
    benchmark::ClobberMemory();
    ++turn;
  }
  // Seconds per painted cell.
  state.counters["per_cell"] = benchmark::Counter(19.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DragAcrossRow)->Unit(benchmark::kMicrosecond);

// The grid alone, picture, tiles, marker, outlines and current cell.
void BM_RenderGrid(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    RenderGrid(editor.grid, editor.doc, editor.tiles, editor.Decor(3, 3));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderGrid)->Unit(benchmark::kMicrosecond);

// The arrows of the fifteen tiles and the marker recoloured (black to red, red to black).
void BM_RecolourTiles(benchmark::State& state) {
  Editor editor;
  Pixel from = RGB(0, 0, 0), to = RGB(200, 0, 0);
  for (auto _ : state) {
    editor.tiles.Recolour(from, to);
    std::swap(from, to);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RecolourTiles)->Unit(benchmark::kMicrosecond);

// The Select button's command as a whole (colour chosen, refusals checked, tiles and marker
// recoloured) and the grid redrawn with the new arrows.
void BM_ChangeArrowColourAndRedraw(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    editor.commands.ChangeArrowColour();
    RenderGrid(editor.grid, editor.doc, editor.tiles, editor.Decor(3, 3));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ChangeArrowColourAndRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
