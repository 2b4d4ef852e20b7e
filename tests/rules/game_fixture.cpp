/*
 * Gives each rules test a game folder of its own under the system's temp directory, filled with
 * drawn sprites, stub sounds and one ring-shaped level, and removes it afterwards. SetUp writes
 * the files before it counts levels and starts the sound, since both work from the folder. Tests
 * then rewrite or remove single files to bring about failures, and StartPlaying takes the session
 * into play. The ring helpers describe the same maze as cells and directions.
 */
#include "game_fixture.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/rules/level_loading.h"
#include "game/rules/sound.h"
#include "game/rules/transitions.h"
#include "level/level_file.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::game;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A sprite sheet: olive (the colour key) with a disc in each 32-pixel cell.
void WriteSheet(const std::string& path, int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 0));
  QPainter painter(&image);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // A 24 by 24 sheet is thus one cell with a 16-pixel disc, while 128 by 64 holds four by two
  // cells with 24-pixel discs.
  const int cell = width < 32 ? width : 32;
  for (int y = 0; y + cell <= height; y += cell)
    for (int x = 0; x + cell <= width; x += cell) painter.drawEllipse(x + 3, y + 3, cell - 8, cell - 8);
  painter.end();
  // A failed ASSERT returns from this helper alone, so the caller carries on with the test marked
  // as failed.
  ASSERT_TRUE(image.save(Q(path), "BMP")) << path;
}

}  // namespace

const std::vector<std::string> kRingRows = {
    "6AAAAAAC00000000000",  // row 1
    "5000000500000000000", "5000000500000000000", "5000000500000000000", "5000000500000000000",
    "5000000500000000000", "5000000500000000000", "5000000500000000000",
    "3AAAAAA900000000000",  // row 9
    "0000000000000000000", "0000000000000000000", "0000000000000000000", "0000000000000000000",
};

// The ring's 30 cells, each once, clockwise from the bottom right corner (8, 9) to (8, 8), which
// adjoins the start.
std::vector<Cell> RingPath() {
  std::vector<Cell> path;
  for (int c = 8; c >= 1; --c) path.push_back({c, 9});
  for (int r = 8; r >= 1; --r) path.push_back({1, r});
  for (int c = 2; c <= 8; ++c) path.push_back({c, 1});
  for (int r = 2; r <= 8; ++r) path.push_back({8, r});
  return path;
}

// Columns are compared first, so a diagonal pair gives left or right; equal cells give dirNone.
int StepDir(const Cell& from, const Cell& to) {
  if (to.first > from.first) return dirRight;
  if (to.first < from.first) return dirLeft;
  if (to.second > from.second) return dirDown;
  if (to.second < from.second) return dirUp;
  return dirNone;
}

std::string LabelLine(StatusLabel label, const std::string& text) {
  return "Label " + std::to_string(static_cast<int>(label)) + " " + text;
}

void GameFixture::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "munchy-rules-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, hence the writable string.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  appDir_ = pattern + "/";
  for (const char* sub : {"images", "levels", "audio"}) std::filesystem::create_directory(appDir_ + sub);

  WriteSheet(appDir_ + "images/mun.bmp", 128, 64, QColor(255, 220, 0));
  WriteSheet(appDir_ + "images/ghost.bmp", 128, 32, QColor(220, 30, 30));
  WriteSheet(appDir_ + "images/bghost.bmp", 128, 32, QColor(40, 40, 230));
  WriteSheet(appDir_ + "images/dot.bmp", 24, 24, QColor(250, 250, 250));
  WriteSheet(appDir_ + "images/pdot.bmp", 24, 24, QColor(250, 120, 200));
  for (const char* wav : {"pickup.wav", "yahoo.wav", "dead.wav", "lostlife.wav", "leveldone.wav", "gamedone.wav"})
    WriteFile(std::string("audio/") + wav, "RIFF");
  WriteFile("audio/tune.mod", "module");
  WriteLevel(1, "tune.mod", kRingRows, 40);

  folders.UseAppDir(appDir_);
  CountLevelsOnDisk();
  InitSound(session);
  // Drops what the setup itself logged, so a test starts from empty records.
  host.Log.clear();
  audio.Calls.clear();
}

void GameFixture::TearDown() {
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(appDir_, ec);
}

// The grey may be at most 215, as blue gets 40 more.
void GameFixture::WriteLevel(int n, const std::string& music, const std::vector<std::string>& rows, int grey) {
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  picture.fill(QColor(grey, grey, grey + 40));
  const std::string base = appDir_ + "levels/grid" + std::to_string(n);
  ASSERT_TRUE(picture.save(Q(base + ".jpg"), "JPG")) << base;
  std::string data = music + "\r\n";
  for (const auto& row : rows) data += row + "\r\n";
  WriteFile("levels/grid" + std::to_string(n) + ".dat", data);
}

void GameFixture::WriteFile(const std::string& relative, const std::string& content) {
  std::ofstream out(appDir_ + relative, std::ios::binary | std::ios::trunc);
  out << content;
  ASSERT_TRUE(out.good()) << relative;
}

// A file that is already gone is no error here.
void GameFixture::RemoveFile(const std::string& relative) { std::filesystem::remove(appDir_ + relative); }

// LevelCount is a stored number: count again after adding or removing a level.
void GameFixture::CountLevelsOnDisk() { game.LevelCount = CountGameLevels(folders); }

void GameFixture::StartPlaying() {
  StartCommand(session);
  ASSERT_EQ(game.State, stPlaying) << (host.Errors.empty() ? "" : host.Errors.back());
  ASSERT_TRUE(host.GameTimerOn);
  host.Log.clear();
  audio.Calls.clear();
}
