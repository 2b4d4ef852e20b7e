/*
 * Turns the program's arguments into one GameCommandLine value, which says what to do next and
 * carries the text to print. ReadGameCommandLine parses the options, then checks them in a fixed
 * order; the first fault found returns an Exit result holding the complaint and the misuse status.
 * Replay checking and level installing return as soon as their own options are read, while
 * watching a replay goes on through the level options as ordinary play does. Nothing here prints
 * or ends the process: text and status go back to the caller. VerifyReplayFromCommandLine later
 * turns a VerifyReplay command into such an Exit result.
 */
#include "game/window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "game/keep/key_bindings.h"
#include "game/replay/replay_verify.h"
#include "game/rules/game_speed.h"
#include "game/window/shown_words.h"
#include "game/window/title_keys.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "level/seed_text.h"
#include "level/set_folder.h"

using namespace munchy::level;

namespace munchy::game::ui {

#ifndef MUNCHY_VERSION
#error "MUNCHY_VERSION must be defined by the build"
#endif

namespace {

// The command line's words, in the windows' language.
struct Words {
  // Gives the struct a static tr() in the context "GameCommandLine". The direct
  // QCoreApplication::translate() calls below spell out the same context, so a new name has to be
  // put in both places or the translations are no longer found.
  Q_DECLARE_TR_FUNCTIONS(GameCommandLine)
};

// A line of standard error: "Munchy: " and the text.
std::string Said(const QString& text) { return "Munchy: " + text.toStdString() + "\n"; }

// A name from the command line, quoted and with its control characters written out.
QString QuotedName(const QString& path) {
  return "\"" + QString::fromStdString(EscapeControls(path.toStdString())) + "\"";
}
// As QuotedName but without the quotes, for whole sentences and for messages that bring their own
// quotes.
QString Escaped(const QString& text) { return QString::fromStdString(EscapeControls(text.toStdString())); }

// What a file named on the command line is: "the level's picture", "the level's data file" or
// "the replay", each with its two sentences.
enum class Named { Picture, DataFile, Replay };

// Empty when path names an existing file, else why not, naming it.
QString Missing(Named what, const QString& path) {
  // QFileInfo follows links, so a link counts as what it points to, and one that points nowhere is
  // reported as not existing.
  const QFileInfo info(path);
  const QString name = QuotedName(path);
  const bool missing = !info.exists();
  if (!missing && info.isFile()) return {};
  switch (what) {
    case Named::Picture:
      return missing ? Words::tr("the level's picture %1 does not exist").arg(name)
                     : Words::tr("the level's picture %1 is not a file").arg(name);
    case Named::DataFile:
      return missing ? Words::tr("the level's data file %1 does not exist").arg(name)
                     : Words::tr("the level's data file %1 is not a file").arg(name);
    case Named::Replay:
      return missing ? Words::tr("the replay %1 does not exist").arg(name)
                     : Words::tr("the replay %1 is not a file").arg(name);
  }
  // The switch returns for each of the three kinds. A new kind without a case would end up here,
  // and the empty text would tell the caller that the file is there.
  return {};
}

// The options the application object takes for itself (-platform offscreen, -style fusion).
bool AllApplicationOptions(const QStringList& names) {
  // The names stand without dashes, as QCommandLineParser::unknownOptionNames() gives them, and
  // are compared with case.
  static const QStringList kApplicationOptions{"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "reverse",
                                               "session",
                                               "display",
                                               "geometry",
                                               "style",
                                               "stylesheet",
                                               "widgetcount",
                                               "qmljsdebugger",
                                               "nograb",
                                               "dograb",
                                               "title",
                                               "name"};
  // One foreign name is enough for false. An empty list gives true, so the caller has to rule that
  // out first.
  for (const QString& name : names)
    if (!kApplicationOptions.contains(name)) return false;
  return true;
}

// Builds the result from a fresh GameCommandLine, so no option read before a failure is carried
// into it.
GameCommandLine Exit(int code, std::string out, std::string err) {
  GameCommandLine result;
  result.outcome = GameCommandLine::Exit;
  result.exitCode = code;
  result.out = std::move(out);
  result.err = std::move(err);
  return result;
}

// Empty when path is a folder holding a level set's first level, else why not.
QString NoSet(const QString& path, int& levels) {
  // The count in levels is written only once path has proved to be a folder. On the two earlier
  // returns it keeps what the caller put there, which is why GivenSet starts it at 0.
  const QFileInfo info(path);
  const QString name = QuotedName(path);
  if (!info.exists()) return Words::tr("the level set %1 does not exist").arg(name);
  if (!info.isDir()) return Words::tr("the level set %1 is not a folder").arg(name);
  levels = ListSetFolder(path.toStdString()).levels;
  if (levels == 0) return Words::tr("the level set %1 holds no level: it needs grid1.jpg and grid1.dat").arg(name);
  return {};
}

// The --levels folder as an absolute path with a trailing "/", and its levels; or why it is no
// set, in error.
struct GivenSet {
  // With an error set, dir may still hold the path that was refused, so callers look at error
  // before they use dir.
  std::string dir;
  int levels = 0;
  QString error;
};
GivenSet ReadGivenSet(const QString& value) {
  GivenSet set;
  // An empty value has to stop here: it names no folder, and back() further down needs a string of
  // at least one character.
  if (value.isEmpty()) {
    set.error = Words::tr("--levels needs the path of a level set's folder");
    return set;
  }
  const QString folder = QFileInfo(value).absoluteFilePath();
  set.error = NoSet(folder, set.levels);
  set.dir = folder.toStdString();
  // A path that already ends in "/", such as the root folder, gets no second one; "/sets/maze"
  // becomes "/sets/maze/".
  if (set.dir.back() != '/') set.dir += '/';
  return set;
}

// The --level picture as an absolute path, its data file beside it; or why it is none, in error.
struct GivenLevel {
  // Filled in even when error is set, so error is to be read first.
  std::string picture;
  QString error;
};
GivenLevel ReadGivenLevel(const QString& value) {
  if (value.isEmpty()) return {{}, Words::tr("--level needs the path of a level picture")};
  const QString picture = QFileInfo(value).absoluteFilePath();
  QString trouble = Missing(Named::Picture, picture);
  // The data file is looked for only when the picture is there, so one mistake brings one
  // complaint. For maze.jpg the second check is for maze.dat.
  if (trouble.isEmpty())
    trouble = Missing(Named::DataFile, QString::fromStdString(DataFileNameFor(picture.toStdString())));
  return {picture.toStdString(), trouble};
}

// The keys, for --help: the default ones as the title's panel names them.
struct KeyLine {
  // The untranslated source text. The table is a compile-time constant, so QT_TRANSLATE_NOOP only
  // marks the words for the translators, and KeysHelp() looks up the translation when it runs.
  const char* what;
  keep::KeyAction action;
};
constexpr KeyLine kKeyLines[] = {
    {QT_TRANSLATE_NOOP("GameCommandLine", "Up"), keep::KeyAction::Up},
    {QT_TRANSLATE_NOOP("GameCommandLine", "Down"), keep::KeyAction::Down},
    {QT_TRANSLATE_NOOP("GameCommandLine", "Left"), keep::KeyAction::Left},
    {QT_TRANSLATE_NOOP("GameCommandLine", "Right"), keep::KeyAction::Right},
    {QT_TRANSLATE_NOOP("GameCommandLine", "Pause"), keep::KeyAction::Pause},
};

// Works in two passes: it gathers the translated pairs first, because the width of the left column
// is known only when all of them are there, then writes them out padded.
QString KeysHelp() {
  const keep::KeyBindings keys = keep::KeyBindings::Defaults();
  std::vector<std::pair<QString, QString>> lines;
  for (const KeyLine& line : kKeyLines)
    lines.emplace_back(QCoreApplication::translate("GameCommandLine", line.what), TitleKeysOf(keys, line.action));
  // This pair is the other way round from those above: the key stands on the left and what it does
  // on the right. It joins the list before the width is measured, so it is lined up with the rest.
  lines.emplace_back(
      TitleKeyName(Qt::Key_F11),
      QCoreApplication::translate("GameCommandLine", "full screen, and back to the window (Escape too)"));
  qsizetype width = 0;
  // Measured on the translated words, whose lengths differ from language to language. With a
  // widest entry of 5 characters, such as "Pause", each is padded to 7, so "Up" is followed by
  // five spaces.
  for (const auto& [what, keysText] : lines) width = std::max(width, what.size());
  QString text = QStringLiteral("\n") +
                 QCoreApplication::translate("GameCommandLine",
                                             "Keys (the defaults; Options > Controls... chooses others):") +
                 QStringLiteral("\n");
  for (const auto& [what, keysText] : lines)
    text += QStringLiteral("  ") + what.leftJustified(width + 2) + keysText + QStringLiteral("\n");
  text += QStringLiteral("\n") +
          QCoreApplication::translate(
              "GameCommandLine",
              "Watching a replay: 1 to 4 (or + and -) play it at 1x, 2x, 4x or 8x, Space pauses,\n"
              "S or Full Stop steps one tick, and any other key gives the title back.") +
          QStringLiteral("\n");
  return text;
}

}  // namespace

// Changes nothing but a Play command, so an earlier Exit and its message survive the call. Level 1
// passes whatever levels is. With a set of 3 levels, 3 passes too, while 4 replaces the whole
// command, its other options included.
void CheckFirstLevel(GameCommandLine& command, int levels) {
  // Level 1 is where every game starts: a set without it is said when a game starts, as the
  // game's own levels missing are.
  if (command.outcome != GameCommandLine::Play || command.firstLevel == 1 ||
      (command.firstLevel >= 1 && command.firstLevel <= levels))
    return;
  // Built before command is overwritten, because it reads firstLevel, which the assignment below
  // sets back to 1. The wording for a single level also serves --level, which is checked with a
  // count of 1.
  const QString said =
      levels == 1 ? Words::tr("--first-level %1 is no level of the set: it has only level 1").arg(command.firstLevel)
                  : Words::tr("--first-level %1 is no level of the set: it has levels 1 to %2")
                        .arg(command.firstLevel)
                        .arg(levels);
  command = Exit(kMisuseExitCode, {}, Said(said));
}

// The order of the checks decides which complaint a line with several faults gets. Parse errors
// come first, then --help, --version and stray arguments, then the single values, and last the
// modes and the level options, which rely on those before them.
GameCommandLine ReadGameCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform" is one option, as the application object reads it, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      Words::tr("Gulpo, a maze-chase arcade game. Game > Start plays the chosen level set (the levels beside the "
                "program until Game > Level Set... chooses another), the set given with --levels, or only the level "
                "given with --level."));
  // Besides --help this registers --help-all, which is asked for by name further down.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption level(
      QStringLiteral("level"),
      Words::tr("Play only the level whose picture (a 640 x 447 JPEG) is <picture>; its data file is "
                "beside it, of the same name ending in \"dat\" (maze.jpg, maze.dat). Clearing it "
                "completes the game."),
      Words::tr("picture"));
  parser.addOption(level);
  const QCommandLineOption levels(
      QStringLiteral("levels"),
      Words::tr("Play the level set in the folder <folder> (grid1.jpg and grid1.dat, grid2.jpg and "
                "grid2.dat, ...) instead of the chosen one, for this run."),
      Words::tr("folder"));
  parser.addOption(levels);
  const QCommandLineOption firstLevel(
      QStringLiteral("first-level"),
      Words::tr("Start each game on level <n> of the set, to try its later levels; such a game's "
                "score is not recorded."),
      Words::tr("n"));
  parser.addOption(firstLevel);
  const QCommandLineOption install(
      QStringLiteral("install-levels"),
      Words::tr("Install the level set in <archive> (a .zip) among the user's level sets, print where it "
                "went and exit; no window opens."),
      Words::tr("archive"));
  parser.addOption(install);
  // An option without a value name is a plain flag: it takes no argument and is read with isSet()
  // alone, as --full-screen is.
  const QCommandLineOption replace(
      QStringLiteral("replace"), Words::tr("With --install-levels: replace an installed level set of the same name."));
  parser.addOption(replace);
  const QCommandLineOption verify(
      QStringLiteral("verify-replay"),
      Words::tr("Play the replay in <file> again as fast as it goes, with no window, and print the score, "
                "level and lives it ends with; or say why it cannot be played (its level set changed or "
                "missing, a newer or damaged file, a game that went another way) and exit with status 1. "
                "Its levels are looked for among the level sets, and in the set of --levels or the level "
                "of --level where given."),
      Words::tr("file"));
  parser.addOption(verify);
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      Words::tr("Draw the window <factor> times as large, 1 to 4, for this run (a size that does not "
                "fit the screen becomes the largest that does)."),
      Words::tr("factor"));
  parser.addOption(zoom);
  const QCommandLineOption speed(
      QStringLiteral("speed"),
      QCoreApplication::translate("GameCommandLine",
                                  "Play the games of this run at <percent> of the original speed, 50 to 100 (Options > "
                                  "Game Speed keeps a speed for every run); a game plays the same, only slower."),
      QCoreApplication::translate("GameCommandLine", "percent"));
  parser.addOption(speed);
  const QCommandLineOption fullScreen(QStringLiteral("full-screen"),
                                      Words::tr("Fill the screen for this run (F11 leaves it)."));
  parser.addOption(fullScreen);
  const QCommandLineOption seed(
      QStringLiteral("seed"),
      Words::tr("Game > Random Mazes plays the mazes of seed <n>, 0 to 4294967295, instead of the maze of "
                "the day."),
      Words::tr("n"));
  parser.addOption(seed);
  const QCommandLineOption replay(QStringLiteral("replay"),
                                  Words::tr("Watch the replay in <file> once the window opens."), Words::tr("file"));
  parser.addOption(replay);
  const QCommandLineOption timedemo(
      QStringLiteral("timedemo"),
      Words::tr("Play the replay in <file> as fast as the window can draw it, at the window's size, "
                "then print the ticks per second and the mean and worst frame time and exit."),
      Words::tr("file"));
  parser.addOption(timedemo);

  const std::string tryHelp = Words::tr("Try \"Munchy --help\".").toStdString() + "\n";
  // parse() only reports a failure, where process() would print the message and end the program
  // itself. Tests and the second reading after Unknown need the call to return.
  if (!parser.parse(arguments)) {
    // The parser's text can repeat what the user typed, so its control characters are written out
    // as well.
    std::string complaint = Said(Escaped(parser.errorText())) + tryHelp;
    // The list is empty when parsing failed for another reason, such as a --zoom at the end of the
    // line with no value. That is plain misuse.
    const QStringList unknown = parser.unknownOptionNames();
    // With "-platform offscreen" the one unknown name is "platform", so the outcome is Unknown and
    // the line can be read again once the application object has taken its options. With "--bogus"
    // beside it the line is refused at once.
    if (!unknown.isEmpty() && AllApplicationOptions(unknown)) {
      // Made as an Exit first, so the complaint and the status are already in place; only the
      // outcome is changed.
      GameCommandLine result = Exit(kMisuseExitCode, {}, std::move(complaint));
      result.outcome = GameCommandLine::Unknown;
      return result;
    }
    return Exit(kMisuseExitCode, {}, std::move(complaint));
  }
  // Tested before the values are checked, so "--help --zoom 9" prints the help and exits with 0.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QString text = parser.helpText();
    // The usage line names the program as it was started; it reads "Munchy" wherever it lies.
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    // An empty name would match at position 0 and put "Munchy" in front of the whole text, hence
    // the -1. Only the first match is replaced, since the help text opens with the usage line.
    if (const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started); at >= 0)
      text.replace(at, started.size(), QStringLiteral("Munchy"));
    text += KeysHelp();
    return Exit(0, text.toStdString(), {});
  }
  if (parser.isSet(version)) return Exit(0, std::string("Munchy ") + MUNCHY_VERSION + "\n", {});
  // Catches a path given without its option, such as a bare maze.jpg. Only the first stray
  // argument is named.
  if (!parser.positionalArguments().isEmpty())
    return Exit(
        kMisuseExitCode, {},
        Said(Words::tr("unexpected argument %1").arg(QuotedName(parser.positionalArguments().first()))) + tryHelp);

  GameCommandLine result;
  if (parser.isSet(zoom)) {
    bool whole = false;
    const QString text = parser.value(zoom);
    // toInt() puts up with spaces around a number, so the text is compared with its trimmed form
    // first: " 2" leaves whole false and is refused. "2.5" fails in toInt(), and 5 fails the range
    // test below.
    const int factor = text.trimmed() == text ? text.toInt(&whole, 10) : 0;
    if (!whole || factor < 1 || factor > 4)
      return Exit(kMisuseExitCode, {},
                  Said(Words::tr("--zoom takes a whole number from 1 to 4, not %1").arg(QuotedName(text))) + tryHelp);
    result.zoom = factor;
  }
  result.fullScreen = parser.isSet(fullScreen);
  if (parser.isSet(speed)) {
    // Digits only: no sign, space or "%".
    const QString text = parser.value(speed);
    const std::optional<int> percent = game::ParseGameSpeed(text.toStdString());
    // This message carries its own "Munchy: " and quotes, so it goes through neither Said nor
    // QuotedName. The typed text is put in last, because a later arg() would take a "%1" inside it
    // for a place to fill.
    if (!percent)
      return Exit(kMisuseExitCode, {},
                  QCoreApplication::translate("GameCommandLine",
                                              "Munchy: --speed takes a whole number from %1 to %2, not \"%3\"")
                          .arg(game::kSlowestGameSpeed)
                          .arg(game::kFullGameSpeed)
                          .arg(Escaped(text))
                          .toStdString() +
                      "\n" + tryHelp);
    result.gameSpeed = *percent;
  }
  if (parser.isSet(seed)) {
    // Read as MunED reads the seed of a generated maze: digits only, at most 32 bits.
    const QString text = parser.value(seed);
    const std::optional<std::uint32_t> n = ParseSeed(text.toStdString());
    // Tests whether there is a value, not whether it is zero: seed 0 is a seed like the others.
    if (!n)
      return Exit(
          kMisuseExitCode, {},
          Said(Words::tr("--seed takes a whole number from 0 to 4294967295, not %1").arg(QuotedName(text))) + tryHelp);
    result.mazeSeed = *n;
  }
  // Stands ahead of the modes so that it holds for them too: below this line at most one of the
  // two options is set.
  if (parser.isSet(level) && parser.isSet(levels))
    return Exit(kMisuseExitCode, {}, Said(Words::tr("--level and --levels cannot be given together")) + tryHelp);
  if (parser.isSet(verify)) {
    if (parser.isSet(install) || parser.isSet(firstLevel))
      return Exit(kMisuseExitCode, {},
                  Said(Words::tr("--verify-replay plays the game its replay recorded: it takes no --first-level or "
                                 "--install-levels")));
    // Only an empty value is misuse here. A file that cannot be played is found out by
    // VerifyReplayFromCommandLine, which answers with status 1 instead.
    if (parser.value(verify).isEmpty())
      return Exit(kMisuseExitCode, {}, Said(Words::tr("--verify-replay needs a replay file")));
    // Where the replay's levels lie when they are not among the sets: a set's folder, or one level.
    if (parser.isSet(levels)) {
      // The count of levels in set is not needed here, as --first-level has been refused above.
      const GivenSet set = ReadGivenSet(parser.value(levels));
      if (!set.error.isEmpty()) return Exit(kMisuseExitCode, {}, Said(set.error));
      result.levelSet = set.dir;
    }
    if (parser.isSet(level)) {
      const GivenLevel given = ReadGivenLevel(parser.value(level));
      if (!given.error.isEmpty()) return Exit(kMisuseExitCode, {}, Said(given.error));
      result.levelPicture = given.picture;
    }
    result.outcome = GameCommandLine::VerifyReplay;
    result.replay = parser.value(verify).toStdString();
    return result;
  }
  // Both options fill the same replay field, and timedemo tells them apart. The outcome stays Play
  // and the function goes on, so the level options below are still read and checked.
  if (parser.isSet(replay) || parser.isSet(timedemo)) {
    if (parser.isSet(replay) && parser.isSet(timedemo))
      return Exit(kMisuseExitCode, {}, Said(Words::tr("--replay and --timedemo cannot be given together")) + tryHelp);
    result.timedemo = parser.isSet(timedemo);
    // Exactly one of the two is set by now, so the flag also picks the option whose value is read.
    const QString given = parser.value(result.timedemo ? timedemo : replay);
    if (given.isEmpty())
      return Exit(kMisuseExitCode, {},
                  Said(result.timedemo ? Words::tr("--timedemo needs the path of a replay")
                                       : Words::tr("--replay needs the path of a replay")));
    // Made absolute, so the path means the same file even if the working directory changes later.
    const QString file = QFileInfo(given).absoluteFilePath();
    if (const QString trouble = Missing(Named::Replay, file); !trouble.isEmpty())
      return Exit(kMisuseExitCode, {}, Said(trouble));
    result.replay = file.toStdString();
  }
  if (parser.isSet(install)) {
    if (parser.isSet(level))
      return Exit(kMisuseExitCode, {}, Said(Words::tr("--install-levels and --level do not go together")));
    if (parser.value(install).isEmpty())
      return Exit(kMisuseExitCode, {}, Said(Words::tr("--install-levels needs an archive")));
    // Returns before the level options are read. What the archive holds is not looked at here.
    result.outcome = GameCommandLine::Install;
    result.installArchive = parser.value(install).toStdString();
    result.replaceSet = parser.isSet(replace);
    return result;
  }
  // An install has returned by now, so a --replace seen here has nothing to act on.
  if (parser.isSet(replace)) return Exit(kMisuseExitCode, {}, Said(Words::tr("--replace goes with --install-levels")));
  if (parser.isSet(firstLevel)) {
    bool number = false;
    // A text that is no number, or one too large for an int, leaves number false. The upper limit
    // depends on the set, so 9 passes here even for a set of 3 levels.
    const int n = parser.value(firstLevel).toInt(&number);
    if (!number || n < 1)
      return Exit(kMisuseExitCode, {},
                  Said(Words::tr("--first-level needs a level number from 1, not %1")
                           .arg(QuotedName(parser.value(firstLevel)))));
    result.firstLevel = n;
  }
  if (parser.isSet(levels)) {
    const GivenSet set = ReadGivenSet(parser.value(levels));
    if (!set.error.isEmpty()) return Exit(kMisuseExitCode, {}, Said(set.error));
    result.levelSet = set.dir;
    // Has to come after firstLevel is stored above, and may turn result into an Exit, so nothing
    // is set after it.
    CheckFirstLevel(result, set.levels);
    return result;
  }
  if (!parser.isSet(level)) return result;
  const GivenLevel given = ReadGivenLevel(parser.value(level));
  if (!given.error.isEmpty()) return Exit(kMisuseExitCode, {}, Said(given.error));
  result.levelPicture = given.picture;
  // A single picture counts as a set of one level, so --level together with --first-level 2 ends
  // as misuse.
  CheckFirstLevel(result, 1);
  return result;
}

// Reads only the replay, levelSet and levelPicture of command; an empty one of the last two means
// that the option was not given. The result is an Exit in both cases, with status 0 unless the
// replay could not be played.
GameCommandLine VerifyReplayFromCommandLine(const GameCommandLine& command) {
  GameCommandLine done;
  done.outcome = GameCommandLine::Exit;
  const replay::ReplayVerdict verdict = replay::VerifyReplayFile(command.replay, command.levelSet,
                                                                 command.levelPicture);
  if (!verdict.played) {
    // Kept apart from kMisuseExitCode, so a script can tell a replay that failed from a command
    // line that was wrong.
    done.exitCode = 1;
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" in the
    // file's name stays as it is.
    done.err = Said(Words::tr("%1 cannot be played: %2")
                        .arg(Escaped(QString::fromStdString(command.replay)), Escaped(ShownWords(verdict.error))));
    return done;
  }
  done.out =
      Words::tr("score %1, level %2, lives %3").arg(verdict.score).arg(verdict.level).arg(verdict.lives).toStdString() +
      "\n";
  return done;
}

}  // namespace munchy::game::ui
