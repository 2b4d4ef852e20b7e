// The generator itself: it gives the same bytes every run, refuses a level that breaks the
// rules before it draws anything, refuses a translation it cannot read or whose words do not fit
// their box, and draws a thin wall between maze cells that do not join.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "assets.h"
#include "level/cells.h"

using namespace munchy::level;

namespace {

// Runs the picture generator as a separate program and judges it by its exit code, its error text
// and the files it leaves in a temporary run folder. The level tests start from one small valid
// maze, change a few characters of it, write it out as gridN.dat and look for the expected words
// in the errors. The translation test compiles a one-word German translation and passes its folder
// on the command line. Output folders are new for each test, so a file found there was made by
// that test's own runs.
struct GeneratorRun {
  int exitCode = -1;
  QString errors;
};

// Waits up to two minutes for the program to end. An exit code means something only after a normal
// exit, so a crash is returned as -1, which cannot pass for success.
GeneratorRun Generate(const QString& runDir, const QString& levelsDir, const QStringList& more = {}) {
  QProcess process;
  process.start(QStringLiteral(MUNPICTURES_PATH),
                QStringList{QStringLiteral("--run"), runDir, QStringLiteral("--levels"), levelsDir} + more);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// Keys are paths relative to dir, such as images/de/title.bmp, so trees in two different temporary
// folders can be compared name by name.
std::map<QString, QByteArray> FilesUnder(const QString& dir) {
  std::map<QString, QByteArray> files;
  QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(dir).relativeFilePath(path)] = ReadBytes(path);
  }
  return files;
}

// The words of every shipped language, as the build draws them.
QStringList EveryLanguage() {
  return {QStringLiteral("--translations"), QStringLiteral(TRANSLATIONS_DIR), QStringLiteral("--languages"),
          QStringLiteral(SHIPPED_LANGUAGES)};
}

TEST(Generator, GivesTheSameBytesEveryRun) {
  QTemporaryDir first, second;
  ASSERT_EQ(0, Generate(first.path(), QStringLiteral(LEVEL_SOURCES_DIR), EveryLanguage()).exitCode);
  ASSERT_EQ(0, Generate(second.path(), QStringLiteral(LEVEL_SOURCES_DIR), EveryLanguage()).exitCode);
  const auto a = FilesUnder(first.path());
  const auto b = FilesUnder(second.path());
  // A floor on the count, so that two nearly empty trees cannot pass as equal: 11 pictures in
  // images/, 17 editor tiles (start and 0 to F), a .dat and a .jpg for at least 8 levels, and 6
  // pictures with words in 12 languages, 116 files together.
  EXPECT_GE(a.size(), 11u + 17u + 16u + 12u * 6u);
  // Equal counts, with each name of a then found in b, make the two sets of names the same; a file
  // only in b would otherwise go unnoticed.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    ASSERT_TRUE(b.count(name)) << name.toStdString();
    EXPECT_TRUE(bytes == b.at(name)) << name.toStdString() << " differs between runs";
    // The build's run tree holds the same files.
    EXPECT_TRUE(bytes == ReadBytes(RunPath(name))) << name.toStdString() << " differs from the run tree";
  }
}

// A small valid maze: a frame round the grid, crossed by row 9.
std::vector<std::string> FrameLevel() {
  // Index 0 is the music line, so lines[r] is row r. A code adds up the cell's open sides, 1 up, 2
  // right, 4 down, 8 left: '6' is 2 + 4, the top left corner, 'A' is 2 + 8, a level corridor, and
  // '7' is 1 + 2 + 4, where row 9 leaves the left side.
  std::vector<std::string> lines{"tune1.mod", "6" + std::string(17, 'A') + "C"};
  for (int r = 2; r <= 8; ++r) lines.push_back("5" + std::string(17, '0') + "5");
  lines.push_back("7" + std::string(17, 'A') + "D");
  for (int r = 10; r <= 12; ++r) lines.push_back("5" + std::string(17, '0') + "5");
  lines.push_back("3" + std::string(17, 'A') + "9");
  return lines;
}

QByteArray Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  QByteArray bytes;
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + end;
  return bytes;
}

// Replaces a file that is already there. ASSERT_TRUE returns from this helper only, so its caller
// carries on after a failure.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

struct BrokenLevel {
  const char* what;
  QByteArray bytes;
  const char* said;  // part of the generator's message
};

std::vector<BrokenLevel> BrokenLevels() {
  // The row needs no shift, since the music line holds index 0, but the column counts from 1:
  // with(9, 5, 'E') changes lines[9][4].
  auto with = [](int line, int column, char code) {
    std::vector<std::string> lines = FrameLevel();
    lines[line][column - 1] = code;
    return lines;
  };
  std::vector<BrokenLevel> cases;
  {
    auto lines = with(5, 1, '7');  // row 5: column 1 opens right into a cell that only opens back
    lines[5][1] = '8';
    cases.push_back({"dead end", Join(lines), "dead end"});
  }
  // 'B' is 1 + 2 + 8, so this cell of the top row opens up, out of the grid.
  cases.push_back({"exit through the top edge", Join(with(1, 5, 'B')), "opens up, toward a cell outside the maze"});
  // 'E' is 2 + 4 + 8: the cell opens down into row 10, where column 5 is '0'.
  cases.push_back({"opening into a wall cell", Join(with(9, 5, 'E')), "not part of the maze"});
  // '2' opens right only, while the '6' in column 1 opens right into it and finds no way back.
  cases.push_back({"one-way passage", Join(with(1, 2, '2')), "one-way passage"});
  {
    // Column 8 is closed, and its neighbours shut their sides towards it ('8' opens left only, '2'
    // right only), so no opening leads into the wall cell.
    auto lines = with(9, 8, '0');
    lines[9][6] = '8';
    lines[9][8] = '2';
    cases.push_back({"hero's start outside the maze", Join(lines), "player's start cell is not a maze cell"});
  }
  {
    auto lines = with(1, 1, '4');
    lines[1][1] = '2';
    cases.push_back({"ghosts' start not opening right", Join(lines), "does not open right"});
  }
  {
    // '6', 'C', '3' and '9' in columns 5 and 6 of rows 3 and 4 form a ring of four cells that
    // agree with each other but join no corridor of the frame.
    auto lines = FrameLevel();
    lines[3].replace(4, 2, "6C");
    lines[4].replace(4, 2, "39");
    cases.push_back({"a loop nobody can reach", Join(lines), "cannot be reached"});
  }
  cases.push_back({"LF line ends", Join(FrameLevel(), "\n"), "CR LF"});
  {
    auto lines = FrameLevel();
    lines.pop_back();
    cases.push_back({"a row missing", Join(lines), "14"});
  }
  cases.push_back({"a code that is no hex digit", Join(with(9, 4, 'G')), "row 9"});
  {
    auto lines = FrameLevel();
    lines[9] += "A";
    cases.push_back({"a row too long", Join(lines), "row 9"});
  }
  {
    auto lines = FrameLevel();
    lines[0] = "music/tune1.mod";
    cases.push_back({"music line with a folder", Join(lines), "bare file name"});
    lines[0] = "";
    cases.push_back({"empty music line", Join(lines), "bare file name"});
  }
  return cases;
}

TEST(Generator, RefusesALevelThatBreaksTheRulesBeforeDrawingAnything) {
  for (const BrokenLevel& c : BrokenLevels()) {
    SCOPED_TRACE(c.what);
    QTemporaryDir sources, run;
    // The first level is valid and the second broken, so the absence of grid1.jpg shows that the
    // second was checked before the first was drawn.
    WriteFile(sources.path() + QStringLiteral("/grid1.dat"), Join(FrameLevel()));
    WriteFile(sources.path() + QStringLiteral("/grid2.dat"), c.bytes);
    const GeneratorRun result = Generate(run.path(), sources.path());
    EXPECT_NE(0, result.exitCode);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("grid2.dat"))) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QString::fromLatin1(c.said))) << result.errors.toStdString();
    EXPECT_FALSE(QFile::exists(run.path() + QStringLiteral("/images/mun.bmp")));
    EXPECT_FALSE(QFile::exists(run.path() + QStringLiteral("/levels/grid1.jpg")));
  }
}

TEST(Generator, TheFrameLevelItselfIsAccepted) {
  QTemporaryDir sources, run;
  WriteFile(sources.path() + QStringLiteral("/grid1.dat"), Join(FrameLevel()));
  const GeneratorRun result = Generate(run.path(), sources.path());
  EXPECT_EQ(0, result.exitCode) << result.errors.toStdString();
  EXPECT_EQ(Join(FrameLevel()), ReadBytes(run.path() + QStringLiteral("/levels/grid1.dat")));
}

// A translation into "de" (made with lrelease from a .ts of one message) in folder.
void WriteGermanTranslation(const QString& folder, const QString& up) {
  const QString ts = folder + QStringLiteral("/munchy_de.ts");
  WriteFile(ts, QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                               "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n<context>\n"
                               "<name>Pictures</name>\n<message>\n<source>up</source>\n<translation>%1</translation>\n"
                               "</message>\n</context>\n</TS>\n")
                    .arg(up)
                    .toUtf8());
  QProcess lrelease;
  lrelease.start(QStringLiteral(LRELEASE_PATH), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                                 folder + QStringLiteral("/munchy_de.qm")});
  ASSERT_TRUE(lrelease.waitForFinished(60000));
  ASSERT_EQ(lrelease.exitCode(), 0);
}

// The runs share one run folder, so their order matters: the check that no German title.bmp exists
// has to come before the run that draws it. Only "up" is ever translated, so the last run also
// shows that words without a translation do not stop the generator.
TEST(Generator, RefusesATranslationItCannotReadOrWhoseWordsDoNotFit) {
  QTemporaryDir run, translations;
  GeneratorRun result = Generate(run.path(), QStringLiteral(LEVEL_SOURCES_DIR),
                                 {QStringLiteral("--translations"), translations.path(), QStringLiteral("--languages"),
                                  QStringLiteral("de")});
  EXPECT_NE(0, result.exitCode);
  EXPECT_TRUE(result.errors.contains(QStringLiteral("cannot read the translation ") + translations.path() +
                                     QStringLiteral("/munchy_de.qm")))
      << result.errors.toStdString();

  // A word beside an arrow key that even the smallest size allowed cannot fit into its 46 pixels.
  WriteGermanTranslation(translations.path(), QStringLiteral("aufwärtsundimmerweiter"));
  result = Generate(run.path(), QStringLiteral(LEVEL_SOURCES_DIR),
                    {QStringLiteral("--translations"), translations.path(), QStringLiteral("--languages"), QStringLiteral("de")});
  EXPECT_NE(0, result.exitCode);
  EXPECT_TRUE(result.errors.contains(QStringLiteral("title.bmp in de: \"aufwärtsundimmerweiter\" does not fit")))
      << result.errors.toStdString();
  EXPECT_FALSE(QFile::exists(run.path() + QStringLiteral("/images/de/title.bmp")));

  // A word that fits, drawn smaller: the run goes through.
  WriteGermanTranslation(translations.path(), QStringLiteral("aufwärts"));
  result = Generate(run.path(), QStringLiteral(LEVEL_SOURCES_DIR),
                    {QStringLiteral("--translations"), translations.path(), QStringLiteral("--languages"), QStringLiteral("de")});
  EXPECT_EQ(0, result.exitCode) << result.errors.toStdString();
  EXPECT_EQ(LoadPicture(run.path() + QStringLiteral("/images/de/title.bmp")).size(), QSize(640, 447));
}

// Rows 1 and 2 side by side along the top, joined only at their ends: a thin wall between.
TEST(Generator, DrawsAWallBetweenNeighbouringCellsThatDoNotJoin) {
  // The '7' and 'D' at the ends of row 2 open up to the '6' and 'C' of row 1, while the 'A' cells
  // between them open only left and right.
  std::vector<std::string> lines = FrameLevel();
  lines[2] = "7" + std::string(17, 'A') + "D";
  QTemporaryDir sources, run;
  WriteFile(sources.path() + QStringLiteral("/grid1.dat"), Join(lines));
  const GeneratorRun result = Generate(run.path(), sources.path());
  ASSERT_EQ(0, result.exitCode) << result.errors.toStdString();
  const QImage image = LoadPicture(run.path() + QStringLiteral("/levels/grid1.jpg"), "JPG");
  ASSERT_EQ(QSize(640, 447), image.size());
  const QRgb floor = image.pixel(CellLeft(8) + 16, CellTop(9) + 16);
  // Looks at six pixels, three on each side of the boundary. A brightness limit serves better than
  // an exact colour here, because JPEG does not keep colours exactly.
  auto brightAcross = [&](int x, int boundaryY) {
    for (int y = boundaryY - 3; y <= boundaryY + 2; ++y)
      if (Brightness(image.pixel(x, y)) >= 110) return true;
    return false;
  };
  for (int c = 2; c <= 18; ++c) {
    EXPECT_TRUE(brightAcross(CellLeft(c) + 16, CellTop(2))) << "column " << c;
    EXPECT_LT(ColourDistance(image.pixel(CellLeft(c) + 16, CellTop(1) + 16), floor), 24) << "column " << c;
    EXPECT_LT(ColourDistance(image.pixel(CellLeft(c) + 16, CellTop(2) + 16), floor), 24) << "column " << c;
  }
  // The ends, where the two rows join, stay open.
  for (int c : {1, 19}) EXPECT_FALSE(brightAcross(CellLeft(c) + 16, CellTop(2))) << "column " << c;
}

}  // namespace
