// The picture generator: writes the game's pictures into <run>/images, the levels (data files
// copied from their sources, pictures rendered from their codes) into <run>/levels, the
// editor's pictures into <run> and its tool icons into <run>/toolicons. Refuses, with a message and a non-zero exit, a
// level in which the level checker finds any problem. Optionally writes contact sheets of everything for a person to
// look at.
//
//   munpictures --run RUNDIR --levels SOURCEDIR [--translations DIR --languages CODE,CODE...] [--contact DIR]
//
// With --languages, the pictures with words (the title, the status bar, the message pictures)
// are drawn again in each language, its words from DIR/munchy_CODE.qm, into <run>/images/CODE/.
// A text that does not fit its box even at its smallest size allowed refuses the run.
//
// With --icons DIR it writes only the desktop icons, as DIR/hicolor/NxN/apps/NAME.png.
//
//   munpictures --icons DIR

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "art.h"
#include "level/checker.h"
#include "levelart/level_picture.h"
#include "pictures.h"
#include "platform/file_io.h"
#include "shipped_level_file.h"

using namespace munchy::level;
using namespace munchy::platform;
using namespace munchy::levelart;
using namespace munchy::tools::pictures;

namespace {

struct Options {
  QString run;
  QString levels;
  QString contact;
  QString translations;
  QStringList languages;
};

bool ParseOptions(const QStringList& args, Options& options) {
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--run"))
      options.run = args[i + 1];
    else if (args[i] == QLatin1String("--levels"))
      options.levels = args[i + 1];
    else if (args[i] == QLatin1String("--contact"))
      options.contact = args[i + 1];
    else if (args[i] == QLatin1String("--translations"))
      options.translations = args[i + 1];
    else if (args[i] == QLatin1String("--languages"))
      options.languages = args[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts);
    else
      return false;
  }
  return !options.run.isEmpty() && !options.levels.isEmpty() && args.size() % 2 == 1 &&
         options.languages.isEmpty() == options.translations.isEmpty();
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

// The pictures with words in the language of words, into dir; refused when a text does not fit.
bool WriteScreens(const PictureWords& words, const QString& dir, std::vector<NamedPicture>& screens, QString& error) {
  for (const PlacedText& text : ScreenTexts(words))
    if (!text.fits) {
      error = QStringLiteral("%1 in %2: \"%3\" does not fit its %4 x %5 box even at %6 pixels")
                  .arg(text.picture, words.Code().isEmpty() ? QStringLiteral("English") : words.Code(), text.text)
                  .arg(text.box.width())
                  .arg(text.box.height())
                  .arg(text.font.pixelSize());
      return false;
    }
  if (!QDir().mkpath(dir)) {
    error = QStringLiteral("cannot create ") + dir;
    return false;
  }
  screens = MakeScreens(words);
  return WriteAll(screens, dir, error);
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

// Draws the non-key pixels of source rectangle (sx, sy, w, h) at (x, y): how the game composes.
void KeyedCopy(QImage& frame, const QImage& sheet, int sx, int sy, int w, int h, int x, int y) {
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      const QRgb px = sheet.pixel(sx + dx, sy + dy);
      if (px != ToQRgb(kColourKey)) frame.setPixel(x + dx, y + dy, px);
    }
}

// A level as it looks in play: pills on every maze cell, the hero on its start, ghosts about.
QImage PlayPreview(const QImage& maze, const LevelRows& rows, const std::vector<NamedPicture>& sprites) {
  QImage frame = maze.convertToFormat(QImage::Format_RGB32);
  const QImage& hero = sprites[0].image;
  const QImage& ghost = sprites[1].image;
  const QImage& scared = sprites[2].image;
  std::vector<QPoint> cells;
  for (int r = 1; r <= 13; ++r)
    for (int c = 1; c <= 19; ++c) {
      if (rows[r - 1][c - 1] == '0') continue;
      const bool corner = (c == 1 || c == 19) && (r == 1 || r == 13);
      const QImage& pill = corner ? sprites[4].image : sprites[3].image;
      KeyedCopy(frame, pill, 0, 0, 24, 24, 32 * c - 16, 32 * r - 16);
      cells.push_back({32 * c - 16, 32 * r - 16});
    }
  KeyedCopy(frame, hero, 0, 0, 31, 31, 240, 272);
  for (int i = 0; i < 4; ++i) {
    const QPoint at = cells[(cells.size() * (2 * i + 1)) / 9];
    KeyedCopy(frame, i == 3 ? scared : ghost, 32 * i, 0, 31, 31, at.x() + 8, at.y());
  }
  return frame;
}

// Pictures with an alpha channel, as PNG files under dir, their folders made as needed.
bool WritePng(const std::vector<NamedPicture>& pictures, const QString& dir, QString& error) {
  for (const NamedPicture& picture : pictures) {
    const QString path = dir + QLatin1Char('/') + picture.name;
    if (!QDir().mkpath(QFileInfo(path).path()) || !picture.image.save(path, "PNG")) {
      error = QStringLiteral("cannot write ") + path;
      return false;
    }
  }
  return true;
}

// The desktop icons.
int WriteIcons(const QString& dir) {
  QString error;
  return WritePng(MakeIcons(), dir, error) ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (app.arguments().size() == 3 && app.arguments()[1] == QLatin1String("--icons"))
    return WriteIcons(app.arguments()[2]);
  Options options;
  if (!ParseOptions(app.arguments(), options))
    return Fail(
        QStringLiteral("usage: munpictures --run RUNDIR --levels SOURCEDIR "
                       "[--translations DIR --languages CODE,CODE...] [--contact DIR]"));
  LoadFonts();

  const QString images = options.run + QStringLiteral("/images");
  const QString levels = options.run + QStringLiteral("/levels");
  if (!QDir().mkpath(images) || !QDir().mkpath(levels)) return Fail(QStringLiteral("cannot create ") + images);

  // Every level is read and checked before anything is drawn.
  QString error;
  std::vector<ShippedLevelFile> sources;
  for (int n = 1;; ++n) {
    const QString source = options.levels + QStringLiteral("/grid%1.dat").arg(n);
    if (!QFileInfo::exists(source)) break;
    ShippedLevelFile level;
    if (!ReadShippedLevelFile(source, level, error)) return Fail(error);
    // A shipped level keeps every rule: warnings (a one-way passage) refuse it as errors do.
    const std::vector<LevelProblem> problems = CheckLevel(level.rows);
    if (!problems.empty()) {
      const QString described = QString::fromStdString(DescribeProblems(problems));
      QString all;
      for (const QString& line : described.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        all += QStringLiteral("\n  ") + line;
      return Fail(source + QStringLiteral(" is not a playable level:") + all);
    }
    sources.push_back(std::move(level));
  }
  if (sources.empty()) return Fail(QStringLiteral("no level sources (grid1.dat) in ") + options.levels);

  const std::vector<NamedPicture> sprites = MakeSprites();
  std::vector<NamedPicture> screens;
  const std::vector<NamedPicture> editor = MakeEditorPictures();
  if (!WriteAll(sprites, images, error) || !WriteScreens(PictureWords(), images, screens, error) ||
      !WriteAll(editor, options.run, error) || !WritePng(MakeToolIcons(), options.run, error))
    return Fail(error);
  std::vector<std::pair<QImage, int>> wordItems;  // the pictures with words, every language's
  for (const NamedPicture& picture : screens) wordItems.push_back({picture.image, 1});
  for (const QString& code : options.languages) {
    PictureWords words;
    std::vector<NamedPicture> translated;
    if (!words.Load(code, options.translations + QStringLiteral("/munchy_%1.qm").arg(code), error) ||
        !WriteScreens(words, images + QLatin1Char('/') + code, translated, error))
      return Fail(error);
    for (const NamedPicture& picture : translated) wordItems.push_back({picture.image, 1});
  }

  std::vector<QImage> mazes;
  for (const ShippedLevelFile& level : sources) {
    const int n = static_cast<int>(mazes.size()) + 1;
    const QString stem = levels + QStringLiteral("/grid%1").arg(n);
    std::string why;
    if (!WriteFileWhole((stem + QStringLiteral(".dat")).toStdString(), level.bytes, why))
      return Fail(QString::fromStdString(why));
    const QImage maze = RenderLevelPicture(level.rows, (n - 1) % LevelThemeCount());
    if (!SavePicture(maze, stem + QStringLiteral(".jpg"), "JPG", error)) return Fail(error);
    mazes.push_back(maze);
  }

  if (!options.contact.isEmpty()) {
    QDir().mkpath(options.contact);
    std::vector<std::pair<QImage, int>> items;
    for (const NamedPicture& picture : screens) items.push_back({picture.image, 1});
    for (const NamedPicture& picture : sprites) items.push_back({picture.image, 4});
    for (const NamedPicture& picture : editor) items.push_back({picture.image, 3});
    for (const NamedPicture& picture : MakeToolIcons()) items.push_back({picture.image, 6});
    ContactSheet(items, 1340).save(options.contact + QStringLiteral("/pictures.png"));
    ContactSheet(wordItems, 2660).save(options.contact + QStringLiteral("/words.png"));
    std::vector<std::pair<QImage, int>> levelItems;
    for (size_t n = 1; n <= mazes.size(); ++n)  // as decoded from the JPEG files
      levelItems.push_back({QImage(options.run + QStringLiteral("/levels/grid%1.jpg").arg(n)), 1});
    ContactSheet(levelItems, 1330).save(options.contact + QStringLiteral("/levels.png"));
    ContactSheet({{PlayPreview(levelItems[0].first, sources[0].rows, sprites), 1},
                  {PlayPreview(levelItems.back().first, sources.back().rows, sprites), 1}},
                 1330)
        .save(options.contact + QStringLiteral("/play.png"));
  }
  return 0;
}
