// The picture generator: writes the game's pictures into <run>/images, the levels (data files
// copied from their sources, pictures rendered from their codes) into <run>/levels and the
// editor's pictures into <run>. Refuses, with a message and a non-zero exit, a level that
// breaks the rules. Optionally writes contact sheets of everything for a person to look at.
//
//   munpictures --run RUNDIR --levels SOURCEDIR [--contact DIR]

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "art.h"
#include "level/checker.h"
#include "mazes.h"
#include "pictures.h"

namespace {

struct Options {
  QString run;
  QString levels;
  QString contact;
};

bool ParseOptions(const QStringList& args, Options& options) {
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--run")) options.run = args[i + 1];
    else if (args[i] == QLatin1String("--levels")) options.levels = args[i + 1];
    else if (args[i] == QLatin1String("--contact")) options.contact = args[i + 1];
    else return false;
  }
  return !options.run.isEmpty() && !options.levels.isEmpty() && args.size() % 2 == 1;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "munpictures: %s\n", qPrintable(message));
  return 1;
}

bool WriteAll(const std::vector<NamedPicture>& pictures, const QString& dir, QString& error) {
  for (const NamedPicture& picture : pictures)
    if (!SavePicture(picture.image, dir + QLatin1Char('/') + picture.name, "BMP", error)) return false;
  return true;
}

// A sheet of pictures laid in rows, each scaled by its own factor, on a grey ground.
QImage ContactSheet(const std::vector<std::pair<QImage, int>>& items, int width) {
  int x = 10, y = 10, rowHeight = 0, height = 10;
  std::vector<QPoint> places;
  for (const auto& [image, scale] : items) {
    const int w = image.width() * scale, h = image.height() * scale;
    if (x + w > width - 10 && x > 10) {
      x = 10;
      y += rowHeight + 10;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + 10;
    rowHeight = std::max(rowHeight, h);
    height = y + rowHeight + 10;
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(90, 90, 100));
  QPainter p(&sheet);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& [image, scale] = items[i];
    p.drawImage(QRect(places[i], image.size() * scale), image);
  }
  p.end();
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Options options;
  if (!ParseOptions(app.arguments(), options))
    return Fail(QStringLiteral("usage: munpictures --run RUNDIR --levels SOURCEDIR [--contact DIR]"));
  LoadFonts();

  const QString images = options.run + QStringLiteral("/images");
  const QString levels = options.run + QStringLiteral("/levels");
  if (!QDir().mkpath(images) || !QDir().mkpath(levels)) return Fail(QStringLiteral("cannot create ") + images);

  QString error;
  const std::vector<NamedPicture> sprites = MakeSprites();
  const std::vector<NamedPicture> screens = MakeScreens();
  const std::vector<NamedPicture> editor = MakeEditorPictures();
  if (!WriteAll(sprites, images, error) || !WriteAll(screens, images, error) || !WriteAll(editor, options.run, error))
    return Fail(error);

  std::vector<QImage> mazes;
  for (int n = 1;; ++n) {
    const QString stem = QStringLiteral("grid%1").arg(n);
    const QString source = options.levels + QLatin1Char('/') + stem + QStringLiteral(".dat");
    if (!QFileInfo::exists(source)) break;
    LevelSource level;
    if (!ReadLevelSource(source, level, error)) return Fail(error);
    std::vector<std::string> breaches = MazeRuleBreaches(level.rows);
    const std::vector<LevelProblem> problems = CheckLevel(level.rows);
    if (!IsPlayable(problems)) breaches.push_back(DescribeProblems(problems));
    if (!breaches.empty()) {
      QString all;
      for (const std::string& breach : breaches) all += QStringLiteral("\n  ") + QString::fromStdString(breach);
      return Fail(source + QStringLiteral(" is not a playable level:") + all);
    }
    QFile copy(levels + QLatin1Char('/') + stem + QStringLiteral(".dat"));
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(level.bytes) != level.bytes.size())
      return Fail(QStringLiteral("cannot write ") + copy.fileName());
    copy.close();
    const QImage maze = RenderMaze(level.rows, ThemeForLevel(n));
    if (!SavePicture(maze, levels + QLatin1Char('/') + stem + QStringLiteral(".jpg"), "JPG", error)) return Fail(error);
    mazes.push_back(maze);
  }
  if (mazes.empty()) return Fail(QStringLiteral("no level sources (grid1.dat) in ") + options.levels);

  if (!options.contact.isEmpty()) {
    QDir().mkpath(options.contact);
    std::vector<std::pair<QImage, int>> items;
    for (const NamedPicture& picture : screens) items.push_back({picture.image, 1});
    for (const NamedPicture& picture : sprites) items.push_back({picture.image, 4});
    for (const NamedPicture& picture : editor) items.push_back({picture.image, 3});
    ContactSheet(items, 1340).save(options.contact + QStringLiteral("/pictures.png"));
    std::vector<std::pair<QImage, int>> levelItems;
    for (size_t n = 1; n <= mazes.size(); ++n)  // as decoded from the JPEG files
      levelItems.push_back({QImage(options.run + QStringLiteral("/levels/grid%1.jpg").arg(n)), 1});
    ContactSheet(levelItems, 1330).save(options.contact + QStringLiteral("/levels.png"));
  }
  return 0;
}
