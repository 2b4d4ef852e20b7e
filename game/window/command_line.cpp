#include "game/window/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QString>

#include "level/level_file.h"

using namespace munchy::level;

namespace munchy::game::ui {

#ifndef MUNCHY_VERSION
#error "MUNCHY_VERSION must be defined by the build"
#endif

namespace {

// Empty when path names an existing file, else why not, naming it.
std::string Missing(const char* what, const QString& path) {
  const QFileInfo info(path);
  const std::string name = "\"" + path.toStdString() + "\"";
  if (!info.exists()) return std::string("the level's ") + what + " " + name + " does not exist";
  if (!info.isFile()) return std::string("the level's ") + what + " " + name + " is not a file";
  return {};
}

// The options the application object takes for itself (-platform offscreen, -style fusion).
bool AllApplicationOptions(const QStringList& names) {
  static const QStringList kApplicationOptions{
      "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon",
      "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet", "widgetcount",
      "qmljsdebugger", "nograb", "dograb", "title", "name"};
  for (const QString& name : names)
    if (!kApplicationOptions.contains(name)) return false;
  return true;
}

GameCommandLine Exit(int code, std::string out, std::string err) {
  GameCommandLine result;
  result.outcome = GameCommandLine::Exit;
  result.exitCode = code;
  result.out = std::move(out);
  result.err = std::move(err);
  return result;
}

}  // namespace

GameCommandLine ReadGameCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform" is one option, as the application object reads it, not eight letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QStringLiteral(
      "Gulpo, a maze-chase arcade game. Game > Start plays the levels in the levels folder beside "
      "the program, or only the level given with --level."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption level(
      QStringLiteral("level"),
      QStringLiteral("Play only the level whose picture (a 640 x 447 JPEG) is <picture>; its data file is "
                     "beside it, of the same name ending in \"dat\" (maze.jpg, maze.dat). Clearing it "
                     "completes the game."),
      QStringLiteral("picture"));
  parser.addOption(level);
  const QCommandLineOption zoom(
      QStringLiteral("zoom"),
      QStringLiteral("Draw the window <factor> times as large, 1 to 4, for this run (a size that does not "
                     "fit the screen becomes the largest that does)."),
      QStringLiteral("factor"));
  parser.addOption(zoom);
  const QCommandLineOption fullScreen(QStringLiteral("full-screen"),
                                      QStringLiteral("Fill the screen for this run (F11 leaves it)."));
  parser.addOption(fullScreen);

  const std::string tryHelp = "Try \"Munchy --help\".\n";
  if (!parser.parse(arguments)) {
    std::string complaint = "Munchy: " + parser.errorText().toStdString() + "\n" + tryHelp;
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty() && AllApplicationOptions(unknown)) {
      GameCommandLine result = Exit(kMisuseExitCode, {}, std::move(complaint));
      result.outcome = GameCommandLine::Unknown;
      return result;
    }
    return Exit(kMisuseExitCode, {}, std::move(complaint));
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), QStringLiteral("Munchy"));
    return Exit(0, text.toStdString(), {});
  }
  if (parser.isSet(version)) return Exit(0, std::string("Munchy ") + MUNCHY_VERSION + "\n", {});
  if (!parser.positionalArguments().isEmpty())
    return Exit(kMisuseExitCode, {},
                "Munchy: unexpected argument \"" + parser.positionalArguments().first().toStdString() + "\"\n" +
                    tryHelp);

  GameCommandLine result;
  if (parser.isSet(zoom)) {
    bool whole = false;
    const QString text = parser.value(zoom);
    const int factor = text.trimmed() == text ? text.toInt(&whole, 10) : 0;
    if (!whole || factor < 1 || factor > 4)
      return Exit(kMisuseExitCode, {},
                  "Munchy: --zoom takes a whole number from 1 to 4, not \"" + text.toStdString() + "\"\n" + tryHelp);
    result.zoom = factor;
  }
  result.fullScreen = parser.isSet(fullScreen);
  if (!parser.isSet(level)) return result;
  const QString picture = QFileInfo(parser.value(level)).absoluteFilePath();
  const QString data = QString::fromStdString(DataFileNameFor(picture.toStdString()));
  std::string trouble =
      parser.value(level).isEmpty() ? "--level needs the path of a level picture" : Missing("picture", picture);
  if (trouble.empty()) trouble = Missing("data file", data);
  if (!trouble.empty()) return Exit(kMisuseExitCode, {}, "Munchy: " + trouble + "\n");
  result.levelPicture = picture.toStdString();
  return result;
}

}  // namespace munchy::game::ui
