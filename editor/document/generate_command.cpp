/*
 * Turns the command line into generated mazes on disk and reports the outcome as an exit status.
 * Once the options are declared and parsed, RunGenerateIfAsked checks which ones may stand
 * together and hands over to GenerateLevel or GenerateSet. Both read their arguments first,
 * throwing Misuse on a bad one, then build each maze's picture and data in memory, write them to a
 * StagingFolder and put them in place as the last step. A Misuse becomes status 2; a failure
 * during the work is printed by the function that met it and becomes status 1.
 */
#include "editor/document/generate_command.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "editor/document/shown_words.h"
#include "editor/document/staging_folder.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "level/seed_text.h"
#include "level/set_folder.h"
#include "levelart/level_picture.h"
#include "maze/maze_generator.h"

namespace fs = std::filesystem;
using namespace munchy::level;
using namespace munchy::maze;

namespace munchy::editor {

namespace {

// More than a game is likely to hold, and few enough to write in seconds.
constexpr int kMaxSetLevels = 200;
// The game's own tunes, tune1.mod to tune8.mod.
constexpr int kTunes = 8;

// Thrown for a bad argument and caught in RunGenerateIfAsked, which prints the message as it
// stands. Text taken from the command line must therefore go through EscapeControls before it is
// put into the message.
struct Misuse {
  std::string message;
};

// The command line's words, in the windows' language.
struct EditorCommandLine {
  // Gives the free functions here a tr() to call, with this class's name as the translation
  // context. Renaming the class would detach the existing translations.
  Q_DECLARE_TR_FUNCTIONS(EditorCommandLine)
};

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// A whole number from low to high, or a Misuse naming the option.
long long NumberOption(const QString& text, const QString& what, long long low, long long high) {
  // The flag is needed because toLongLong returns 0 for text it cannot read, and 0 is a valid
  // value for some options. Spaces around the number are accepted; empty text is refused.
  bool ok = false;
  const long long value = text.trimmed().toLongLong(&ok);
  if (!ok || value < low || value > high)
    throw Misuse{EditorCommandLine::tr("%1 must be a whole number from %2 to %3, not \"%4\"")
                     .arg(what, QString::number(low), QString::number(high), Q(EscapeControls(text.toStdString())))
                     .toStdString()};
  return value;
}

// A seed, read as the game reads its --seed (ParseSeed), or a Misuse naming the option.
std::uint32_t SeedOption(const QString& text, const QString& what) {
  const std::optional<std::uint32_t> seed = ParseSeed(text.toStdString());
  if (!seed)
    throw Misuse{EditorCommandLine::tr("%1 must be a whole number from 0 to 4294967295, not \"%2\"")
                     .arg(what, Q(EscapeControls(text.toStdString())))
                     .toStdString()};
  return *seed;
}

// An option that is not given leaves the MazeOptions default untouched. The range checks come
// before the casts, so no value is cut short when it becomes an int.
MazeOptions OptionsFrom(const QCommandLineParser& parser) {
  MazeOptions options;
  if (parser.isSet("loops"))
    options.loops = static_cast<int>(NumberOption(parser.value("loops"), "--loops", 0, kMaxLoops));
  if (parser.isSet("straight"))
    options.straightness = static_cast<int>(NumberOption(parser.value("straight"), "--straight", 0, kMaxStraightness));
  options.symmetric = parser.isSet("symmetric");
  return options;
}

// The theme asked for with --theme (counted from 1 on the command line), else fallback.
int ThemeFrom(const QCommandLineParser& parser, int fallback) {
  if (!parser.isSet("theme")) return fallback;
  // The rest of the code counts themes from 0, so --theme 1 gives 0 and the highest number allowed
  // gives the last theme.
  return static_cast<int>(NumberOption(parser.value("theme"), "--theme", 1, levelart::LevelThemeCount())) - 1;
}

// Goes round the tunes for any n from 0 up: 0 gives tune1.mod, 7 gives tune8.mod, and 8 starts
// again at tune1.mod. A negative n could give a number below 1.
std::string TuneName(long long n) { return "tune" + std::to_string(n % kTunes + 1) + ".mod"; }

// The picture as JPEG bytes and the data file as the editor saves it.
bool LevelFiles(const LevelRows& rows, int theme, const std::string& tune, std::string& picture, std::string& data,
                std::string& error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // RenderLevelPicture's image is encoded straight into bytes through the buffer, so no file is
  // touched here. Failing to open the buffer and failing to encode give the same message.
  if (!buffer.open(QIODevice::WriteOnly) || !levelart::RenderLevelPicture(rows, theme).save(&buffer, "JPEG", 95)) {
    error = EditorCommandLine::tr("Cannot encode the picture as JPEG").toStdString();
    return false;
  }
  // The size is passed because JPEG data can hold zero bytes, at which a plain C string copy would
  // stop.
  picture.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return FormatEditorData(tune, rows, data, error);
}

QString Describe(const MazeOptions& o) {
  return (o.symmetric ? EditorCommandLine::tr("loops %1, straightness %2, symmetric")
                      : EditorCommandLine::tr("loops %1, straightness %2"))
      .arg(QString::number(o.loops), QString::number(o.straightness));
}

// The folder a path lies in, for staging beside the result: "maps/a.jpg" gives "maps", while a
// bare "a.jpg" has an empty parent and gives ".".
std::string ParentOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// Arguments are checked completely before the maze is made, so a Misuse leaves the disk as it was.
// The steps after that are joined with &&: the first failure stops the rest and leaves its reason
// in error.
int GenerateLevel(const QCommandLineParser& parser) {
  const std::uint32_t seed = SeedOption(parser.value("generate"), EditorCommandLine::tr("The seed of --generate"));
  if (parser.isSet("seed"))
    throw Misuse{
        EditorCommandLine::tr("--seed goes with --generate-set; --generate takes its seed as its value").toStdString()};
  const QStringList rest = parser.positionalArguments();
  if (rest.size() != 1)
    throw Misuse{EditorCommandLine::tr("--generate needs a seed and one picture to write, OUT.jpg").toStdString()};
  const std::string out = rest.front().toStdString();
  // The ending must be lower-case .jpg with a name before it. "maps/.jpg" is long enough to pass
  // the length test, so the file name is also compared by itself; it would otherwise give a data
  // file called just ".dat".
  if (out.size() <= 4 || out.compare(out.size() - 4, 4, ".jpg") != 0 || out.back() == '/' ||
      fs::path(out).filename().string() == ".jpg")
    throw Misuse{EditorCommandLine::tr("--generate writes a picture whose name ends in .jpg, not \"%1\"")
                     .arg(Q(EscapeControls(out)))
                     .toStdString()};
  const MazeOptions options = OptionsFrom(parser);
  // The remainder is taken unsigned because a seed can be larger than an int holds: 4294967295
  // turned into an int first would be negative, and so could be the theme.
  const int theme = ThemeFrom(parser, static_cast<int>(seed % static_cast<std::uint32_t>(levelart::LevelThemeCount())));
  // Replaces the four characters of ".jpg", so "maps/a.jpg" is paired with "maps/a.dat" in the
  // same folder.
  const std::string dat = out.substr(0, out.size() - 4) + ".dat";
  const bool force = parser.isSet("force");

  std::string error, picture, data;
  StagingFolder staging;
  const std::optional<LevelRows> rows = GenerateMaze(seed, options);
  // rows is tested first, since it is dereferenced in the next call. Both files are staged and
  // flushed before PlaceFiles gives either its final name.
  const bool ok = rows && LevelFiles(*rows, theme, TuneName(seed), picture, data, error) &&
                  staging.Create(ParentOf(out), error) && staging.Write("level.jpg", picture, error) &&
                  staging.Write("level.dat", data, error) && staging.Flush(error) &&
                  staging.PlaceFiles({{"level.dat", dat}, {"level.jpg", out}}, force, error);
  if (!ok) {
    // When no maze was made, no later step ran and error is still empty, so the message comes from
    // the options instead.
    std::cerr << "MunED: " << EscapeControls(rows ? error : DescribeBadOptions(options)) << "\n";
    return 1;
  }
  std::cout << EditorCommandLine::tr("Generated %1 and %2 from seed %3 (%4, theme %5 %6)")
                   .arg(Q(EscapeControls(out)), Q(EscapeControls(dat)), QString::number(seed), Describe(options),
                        QString::number(theme + 1), ThemeName(theme))
                   .toStdString()
            << "\n";
  return 0;
}

// A folder that --force may replace: nothing in it but the files of a level set, each a
// regular file as it lies. False with why not.
bool IsReplaceableSet(const std::string& dir, std::string& why) {
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link to a folder is refused even though its
  // target is a folder. A missing path is refused here too.
  const fs::file_status st = fs::symlink_status(dir, ec);
  if (!fs::is_directory(st)) {
    why = EditorCommandLine::tr("%1 is not a folder; --force replaces only a level set's folder")
              .arg(Q(dir))
              .toStdString();
    return false;
  }
  // An empty folder passes, since no entry speaks against it. A failed increment also ends the
  // loop, which is why ec is looked at again afterwards: a half-read folder must not count as
  // checked.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A separate code for the entry keeps ec for the iteration alone. An entry whose status cannot
    // be read is not a regular file, so it is refused.
    std::error_code e;
    if (!IsSetFileName(name) || !fs::is_regular_file(fs::symlink_status(it->path(), e))) {
      why = EditorCommandLine::tr("%1 holds %2, which is not a level set's file; it was not replaced")
                .arg(Q(dir), Q(name))
                .toStdString();
      return false;
    }
  }
  if (ec) {
    why = EditorCommandLine::tr("Cannot read %1: %2").arg(Q(dir), Q(ec.message())).toStdString();
    return false;
  }
  return true;
}

// Makes the whole set in a staging folder and moves it to its final name in one call at the end.
// The target is looked at twice, before the generating and again just before the placing.
int GenerateSet(const QCommandLineParser& parser) {
  std::string dir = parser.value("generate-set").toStdString();
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // Trailing slashes had to go first, because the file name of "sets/new/" is empty while that of
  // "sets/new" is "new". A lone "/" keeps its slash and is refused here, as are "." and "..".
  const std::string name = fs::path(dir).filename().string();
  if (name.empty() || name == "." || name == "..")
    throw Misuse{EditorCommandLine::tr("--generate-set needs the name of a new folder").toStdString()};
  const QStringList rest = parser.positionalArguments();
  if (rest.size() != 1)
    throw Misuse{
        EditorCommandLine::tr("--generate-set needs a folder and how many levels to generate, COUNT").toStdString()};
  const int count = static_cast<int>(NumberOption(rest.front(), "COUNT", 1, kMaxSetLevels));
  std::uint32_t seed = 0;
  // Without --seed the clock's count is cut to its low 32 bits. The seed is printed at the end and
  // written in the set's description, so the same set can be asked for again with --seed and the
  // same options.
  if (parser.isSet("seed"))
    seed = SeedOption(parser.value("seed"), "--seed");
  else
    seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const MazeOptions options = OptionsFrom(parser);
  const bool fixedTheme = parser.isSet("theme");
  // The fallback 0 is not used: without --theme the loop below picks a theme for each level. The
  // call still has to come here, so that a bad --theme is refused before any work.
  const int theme = ThemeFrom(parser, 0);
  const bool force = parser.isSet("force");

  std::error_code ec;
  std::string error;
  // A link whose target is gone also counts as existing, since the link itself occupies the name.
  if (fs::exists(fs::symlink_status(dir, ec))) {
    if (!force)
      error = EditorCommandLine::tr("%1 already exists; add --force to replace it").arg(Q(dir)).toStdString();
    else
      IsReplaceableSet(dir, error);
    // Serves both branches: IsReplaceableSet fills error exactly when it returns false, so its
    // result need not be kept.
    if (!error.empty()) {
      std::cerr << "MunED: " << EscapeControls(error) << "\n";
      return 1;
    }
  }
  const std::vector<LevelRows> mazes = GenerateMazeSeries(seed, options, count);
  // The series can come back shorter than asked for. That is reported with the number reached and
  // nothing is written, rather than a smaller set.
  if (static_cast<int>(mazes.size()) < count) {
    const int made = static_cast<int>(mazes.size());
    std::cerr << "MunED: "
              << EditorCommandLine::tr(
                     "these options give only %n different mazes; ask for fewer levels or for more loops or "
                     "less straightness",
                     nullptr, made)
                     .toStdString()
              << "\n";
    return 1;
  }
  StagingFolder staging;
  bool ok = staging.Create(ParentOf(dir), error);
  // Levels are numbered from 1 and mazes from 0, so level n uses maze, tune and theme n - 1. Level
  // 9 thus has tune1.mod again, and the themes likewise start over after the last one unless
  // --theme fixes one for all.
  for (int n = 1; ok && n <= count; ++n) {
    std::string picture, data;
    const std::string stem = "grid" + std::to_string(n);
    ok = LevelFiles(mazes[static_cast<std::size_t>(n - 1)], fixedTheme ? theme : (n - 1) % levelart::LevelThemeCount(),
                    TuneName(n - 1), picture, data, error) &&
         staging.Write(stem + ".jpg", picture, error) && staging.Write(stem + ".dat", data, error);
  }
  const SetDescription description{
      name, "", std::to_string(count) + " mazes generated by MunED from seed " + std::to_string(seed)};
  // With --force the target is checked again, as its contents may have changed while the levels
  // were made. If nothing lies there the check is skipped, since IsReplaceableSet would refuse a
  // missing folder.
  ok = ok && staging.Write(kSetDescriptionFile, FormatSetDescription(description), error) && staging.Flush(error) &&
       (!force || !fs::exists(fs::symlink_status(dir, ec)) || IsReplaceableSet(dir, error)) &&
       staging.PlaceAsFolder(dir, force, error);
  if (!ok) {
    // The whole message is escaped here, which is why IsReplaceableSet can put raw folder and file
    // names into it.
    std::cerr << "MunED: " << EscapeControls(error) << "\n";
    return 1;
  }
  std::cout << EditorCommandLine::tr("Generated a set of %n levels in %1 from seed %2 (%3)", nullptr, count)
                   .arg(Q(EscapeControls(dir)), QString::number(seed), Describe(options))
                   .toStdString()
            << "\n";
  return 0;
}

}  // namespace

// None of these options has a default value in the parser, so isSet tells whether the user gave
// it. The defaults quoted in the help are plain text, while the values used come from MazeOptions;
// change the two together.
void AddGenerateOptions(QCommandLineParser& parser) {
  parser.addOption(
      {"generate",
       EditorCommandLine::tr(
           "Write a generated maze as the level picture OUT.jpg and its data file OUT.dat; no window opens."),
       //: The name of the value of --generate, shown as <seed> in the help.
       EditorCommandLine::tr("seed")});
  parser.addOption({"generate-set",
                    EditorCommandLine::tr(
                        "Write a new level set of COUNT generated mazes, no two alike, in <folder>; no window opens."),
                    //: The name of the value of --generate-set, shown as <folder> in the help and in its description.
                    EditorCommandLine::tr("folder")});
  parser.addOption(
      {"seed", EditorCommandLine::tr("The first seed of --generate-set (else one from the clock, printed)."), "S"});
  parser.addOption(
      {"loops", EditorCommandLine::tr("Loops added to a generated maze, 0 to %1 (default 6).").arg(kMaxLoops), "N"});
  parser.addOption(
      {"straight",
       EditorCommandLine::tr("How often a generated corridor runs on straight, 0 to %1 percent (default 50).")
           .arg(kMaxStraightness),
       "N"});
  parser.addOption(
      {"symmetric", EditorCommandLine::tr("Make each generated maze's right half the mirror of its left.")});
  parser.addOption(
      {"theme",
       EditorCommandLine::tr("The colour theme of the pictures, 1 to %1 (else by seed, or by level in a set).")
           .arg(levelart::LevelThemeCount()),
       "N"});
  parser.addOption(
      {"force", EditorCommandLine::tr("Let --generate and --generate-set replace what is already there.")});
}

bool WantsGenerate(std::string_view argument) {
  // Matches the bare option or the option followed by "=". Comparing one character past the name
  // keeps the two apart: "--generate-set=x" cut to 11 characters is "--generate-", not
  // "--generate=", so only the second option matches it.
  for (std::string_view option : {"--generate", "--generate-set"})
    if (argument == option || argument.substr(0, option.size() + 1) == std::string(option) + "=") return true;
  return false;
}

std::optional<int> GenerateParseError(QCommandLineParser& parser, const QStringList& arguments) {
  bool asked = false;
  for (const QString& argument : arguments) asked = asked || WantsGenerate(argument.toStdString());
  // The parser is touched only when one of the commands was asked for. parse() reports failure by
  // its result and errorText(), whereas Qt's process() would end the program itself.
  if (!asked || parser.parse(arguments)) return std::nullopt;
  std::cerr << "MunED: " << EscapeControls(parser.errorText().toStdString()) << "\n"
            << EditorCommandLine::tr("Try \"MunED --help\".").toStdString() << "\n";
  return 2;
}

// Needs a parser that has already parsed the arguments. Conflicts between options are settled
// before either command starts, and both commands throw Misuse only before they stage anything, so
// status 2 means that nothing was written.
std::optional<int> RunGenerateIfAsked(const QCommandLineParser& parser) {
  const bool one = parser.isSet("generate"), set = parser.isSet("generate-set");
  try {
    if (!one && !set) {
      // These options mean nothing without one of the two commands, so giving one alone is an
      // error rather than being silently ignored.
      for (const char* option : {"seed", "loops", "straight", "symmetric", "theme", "force"})
        if (parser.isSet(option))
          throw Misuse{
              EditorCommandLine::tr("--%1 goes with --generate or --generate-set").arg(Q(option)).toStdString()};
      return std::nullopt;
    }
    if (one && set)
      throw Misuse{EditorCommandLine::tr("--generate and --generate-set cannot be used together").toStdString()};
    if (parser.isSet("check") || parser.isSet("export"))
      throw Misuse{EditorCommandLine::tr("%1 cannot be used with --check or --export")
                       .arg(Q(one ? "--generate" : "--generate-set"))
                       .toStdString()};
    return one ? GenerateLevel(parser) : GenerateSet(parser);
  } catch (const Misuse& misuse) {
    std::cerr << "MunED: " << misuse.message << "\n";
    return 2;
  }
}

}  // namespace munchy::editor
