#include "maze/maze_generator.h"

#include <array>
#include <bit>
#include <random>
#include <set>
#include <vector>

#include "level/random_draw.h"

using namespace munchy::level;

namespace munchy::maze {

namespace {

// The crossings: column 2i + 1 and row 2j + 1 of the grid.
constexpr int kNodeColumns = (kGridColumns + 1) / 2;  // 10
constexpr int kNodeRows = (kGridRows + 1) / 2;        // 7
// The last crossing column of the left half; its right-hand neighbour is its own mirror.
constexpr int kLastLeftColumn = kNodeColumns / 2 - 1;  // 4, grid column 9

static_assert(kGridColumns % 2 == 1 && kGridRows % 2 == 1, "the crossings sit on the odd columns and rows");
static_assert((kPlayerStartColumn % 2 == 0) && (kPlayerStartRow % 2 == 1),
              "the player starts between two crossings of a row");
static_assert((kGhostStartColumn % 2 == 1) && (kGhostStartRow % 2 == 1), "the ghosts start on a crossing");

int MirrorDirection(int dir) {
  if (dir == dirLeft) return dirRight;
  if (dir == dirRight) return dirLeft;
  return dir;
}

// One edge between two crossings, named from the one above or to the left.
struct Edge {
  int i;
  int j;
  int dir;  // dirRight or dirDown
};

class MazeBuilder {
 public:
  MazeBuilder(std::uint32_t seed, const MazeOptions& options) : gen_(seed), options_(options) {}

  LevelRows Build() {
    GrowTree();
    OpenStarts();
    RemoveDeadEnds();
    OpenLoops();
    return Rows();
  }

 private:
  // The crossings the generator decides for: all of them, or the left half of a symmetric maze.
  int DecidedColumns() const { return options_.symmetric ? kLastLeftColumn + 1 : kNodeColumns; }

  static bool IsNode(int i, int j) { return i >= 0 && i < kNodeColumns && j >= 0 && j < kNodeRows; }

  bool IsOpenEdge(int i, int j, int dir) const { return IsOpen(open_[j][i], dir); }

  // Opens the edge from crossing (i, j) toward dir on both its ends, and its mirror image in a
  // symmetric maze.
  void OpenEdge(int i, int j, int dir) {
    const int ni = i + DirDx(dir), nj = j + DirDy(dir);
    open_[j][i] |= dir;
    open_[nj][ni] |= Opposite(dir);
    if (options_.symmetric) {
      const int mi = kNodeColumns - 1 - i, mni = kNodeColumns - 1 - ni;
      open_[j][mi] |= MirrorDirection(dir);
      open_[nj][mni] |= MirrorDirection(Opposite(dir));
    }
  }

  // Depth first from a crossing drawn at random. A symmetric maze grows over the left half and
  // crosses the middle once, at a row drawn last.
  void GrowTree() {
    const int columns = DecidedColumns();
    std::array<std::array<bool, kNodeColumns>, kNodeRows> seen{};
    std::array<std::array<int, kNodeColumns>, kNodeRows> arrivedBy{};
    const int si = RandomBelow(gen_, columns), sj = RandomBelow(gen_, kNodeRows);
    seen[sj][si] = true;
    std::vector<std::pair<int, int>> stack = {{si, sj}};
    std::vector<int> ways;
    while (!stack.empty()) {
      const auto [i, j] = stack.back();
      ways.clear();
      bool straightOn = false;
      for (int d : kDirections) {
        const int ni = i + DirDx(d), nj = j + DirDy(d);
        if (!IsNode(ni, nj) || ni >= columns || seen[nj][ni]) continue;
        ways.push_back(d);
        if (d == arrivedBy[j][i]) straightOn = true;
      }
      if (ways.empty()) {
        stack.pop_back();
        continue;
      }
      int dir = 0;
      if (straightOn && RandomBelow(gen_, kMaxStraightness) < options_.straightness)
        dir = arrivedBy[j][i];
      else
        dir = ways[static_cast<std::size_t>(RandomBelow(gen_, static_cast<int>(ways.size())))];
      const int ni = i + DirDx(dir), nj = j + DirDy(dir);
      OpenEdge(i, j, dir);
      seen[nj][ni] = true;
      arrivedBy[nj][ni] = dir;
      stack.push_back({ni, nj});
    }
    if (options_.symmetric) OpenEdge(kLastLeftColumn, RandomBelow(gen_, kNodeRows), dirRight);
  }

  // The ghosts leave their start to the right, and the player's start cell lies between two
  // crossings of its row: both ways are always open.
  void OpenStarts() {
    const int gi = (kGhostStartColumn - 1) / 2, gj = (kGhostStartRow - 1) / 2;
    if (!IsOpenEdge(gi, gj, dirRight)) OpenEdge(gi, gj, dirRight);
    const int pi = (kPlayerStartColumn - 2) / 2, pj = (kPlayerStartRow - 1) / 2;
    if (!IsOpenEdge(pi, pj, dirRight)) OpenEdge(pi, pj, dirRight);
  }

  // Each crossing with one way out opens one more, toward another such crossing when it has one,
  // so that one opening mends two dead ends.
  void RemoveDeadEnds() {
    std::vector<int> closed, deadEnds;
    for (int j = 0; j < kNodeRows; ++j)
      for (int i = 0; i < DecidedColumns(); ++i) {
        if (std::popcount(static_cast<unsigned>(open_[j][i])) != 1) continue;
        closed.clear();
        deadEnds.clear();
        for (int d : kDirections) {
          const int ni = i + DirDx(d), nj = j + DirDy(d);
          if (!IsNode(ni, nj) || IsOpenEdge(i, j, d)) continue;
          closed.push_back(d);
          if (std::popcount(static_cast<unsigned>(open_[nj][ni])) == 1) deadEnds.push_back(d);
        }
        const std::vector<int>& from = deadEnds.empty() ? closed : deadEnds;
        OpenEdge(i, j, from[static_cast<std::size_t>(RandomBelow(gen_, static_cast<int>(from.size())))]);
      }
  }

  // The closed edges the generator may open, in a fixed order: in a symmetric maze those of the
  // left half and those across the middle.
  std::vector<Edge> ClosedEdges() const {
    std::vector<Edge> edges;
    for (int j = 0; j < kNodeRows; ++j)
      for (int i = 0; i < DecidedColumns(); ++i) {
        if (i + 1 < kNodeColumns && !IsOpenEdge(i, j, dirRight)) edges.push_back({i, j, dirRight});
        if (j + 1 < kNodeRows && !IsOpenEdge(i, j, dirDown)) edges.push_back({i, j, dirDown});
      }
    return edges;
  }

  // Stops where kClosedEdgesKept closed edges are left: past it every seed would come to the
  // same few mazes, and opened whole the lattice is one maze for all of them.
  void OpenLoops() {
    for (int n = 0; n < options_.loops; ++n) {
      const std::vector<Edge> edges = ClosedEdges();
      if (edges.size() <= static_cast<std::size_t>(kClosedEdgesKept)) return;
      const Edge& e = edges[static_cast<std::size_t>(RandomBelow(gen_, static_cast<int>(edges.size())))];
      OpenEdge(e.i, e.j, e.dir);
    }
  }

  // Crossings carry their openings, the cells between two crossings a straight corridor where
  // that edge is open, every other cell wall.
  LevelRows Rows() const {
    LevelRows rows;
    rows.fill(std::string(static_cast<std::size_t>(kGridColumns), '0'));
    const auto set = [&rows](int column, int row, char code) {
      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = code;
    };
    for (int j = 0; j < kNodeRows; ++j)
      for (int i = 0; i < kNodeColumns; ++i) {
        const int column = 2 * i + 1, row = 2 * j + 1;
        set(column, row, HexDigit(open_[j][i]));
        if (IsOpenEdge(i, j, dirRight)) set(column + 1, row, HexDigit(dirLeft | dirRight));
        if (IsOpenEdge(i, j, dirDown)) set(column, row + 1, HexDigit(dirUp | dirDown));
      }
    return rows;
  }

  std::mt19937 gen_;
  MazeOptions options_;
  // The directions open from each crossing, [row][column].
  std::array<std::array<int, kNodeColumns>, kNodeRows> open_{};
};

}  // namespace

std::string DescribeBadOptions(const MazeOptions& options) {
  if (options.loops < 0 || options.loops > kMaxLoops)
    return "loops must be from 0 to " + std::to_string(kMaxLoops) + ", not " + std::to_string(options.loops);
  if (options.straightness < 0 || options.straightness > kMaxStraightness)
    return "straightness must be from 0 to " + std::to_string(kMaxStraightness) + ", not " +
           std::to_string(options.straightness);
  return "";
}

std::optional<LevelRows> GenerateMaze(std::uint32_t seed, const MazeOptions& options) {
  if (!DescribeBadOptions(options).empty()) return std::nullopt;
  return MazeBuilder(seed, options).Build();
}

std::vector<LevelRows> GenerateMazeSeries(std::uint32_t seed, const MazeOptions& options, int count) {
  std::vector<LevelRows> mazes;
  if (count <= 0 || !DescribeBadOptions(options).empty()) return mazes;
  std::set<LevelRows> made;
  const long long tries = 100LL * count;
  for (long long t = 0; t < tries && static_cast<int>(mazes.size()) < count; ++t, ++seed) {
    LevelRows rows = MazeBuilder(seed, options).Build();
    if (made.insert(rows).second) mazes.push_back(std::move(rows));
  }
  return mazes;
}

}  // namespace munchy::maze
