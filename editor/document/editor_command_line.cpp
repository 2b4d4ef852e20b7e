#include "editor/document/editor_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "editor/document/editor_paths.h"
#include "editor/document/generate_command.h"
#include "editor/document/set_check.h"
#include "editor/document/shown_words.h"
#include "level/checker.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "levelpack/set_exporter.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The command line's words, in the windows' language.
struct EditorCommandLine {
  Q_DECLARE_TR_FUNCTIONS(EditorCommandLine)
};

// How --check words a file it cannot read, with the read's own reason why.
std::string FaultWords(FileFault fault, const std::string& why) {
  switch (fault) {
    case FileFault::None: break;
    case FileFault::Missing: return EditorCommandLine::tr("the file does not exist").toStdString();
    case FileFault::Folder: return EditorCommandLine::tr("a folder, not a level data file").toStdString();
    case FileFault::NotAFile: return why;
    case FileFault::Unreadable: return EditorCommandLine::tr("the file cannot be read (%1)").arg(Q(why)).toStdString();
    case FileFault::TooLarge: return EditorCommandLine::tr("the file is %1").arg(Q(why)).toStdString();
  }
  return {};
}

// The rows as the game reads them: every row line whole. False with a reason when the file
// cannot be read or ends before its 14th line.
bool ReadRows(const std::string& path, LevelRows& rows, std::string& reason) {
  // A regular file of at most the level file cap, never a pipe or a device.
  std::string bytes, why;
  if (const FileFault fault = ReadLevelFileBytes(path, bytes, why); fault != FileFault::None) {
    reason = FaultWords(fault, why);
    return false;
  }
  const LevelText text = SplitLevelText(bytes);
  if (text.lines.empty()) {
    reason = EditorCommandLine::tr("the file is empty; it needs a music line and 13 rows").toStdString();
    return false;
  }
  if (text.RowsHeld() < kGridRows) {
    reason =
        EditorCommandLine::tr("the file ends after row %1; a level has 13 rows").arg(text.RowsHeld()).toStdString();
    return false;
  }
  for (int r = 0; r < kGridRows; ++r) rows[static_cast<size_t>(r)] = text.Row(r);
  return true;
}

// "--export DIR FILE.zip": the set written as one zip, or why not on standard error. Every name
// printed is the folder's or the archive's, so its control characters are written out.
int ExportFromCommandLine(const QString& setDir, const QStringList& rest) {
  if (rest.size() != 1) {
    std::cerr << "MunED: "
              << EditorCommandLine::tr("--export needs a set folder and one FILE.zip to write").toStdString() << "\n";
    return 2;
  }
  const std::string zip = rest.front().toStdString();
  const levelpack::ExportResult result = levelpack::ExportSet(setDir.toStdString(), zip);
  // What was left out belongs to the result: beside it on standard output, or beside the refusal.
  std::ostream& out = result.ok ? std::cout : std::cerr;
  if (result.ok)
    out << EditorCommandLine::tr("Exported %1 files of the set in %2 to %3")
               .arg(QString::number(result.files), Q(EscapeControls(setDir.toStdString())), Q(EscapeControls(zip)))
               .toStdString()
        << "\n";
  else
    out << "MunED: " << EscapeControls(result.error) << "\n";
  for (const std::string& line : levelpack::DescribeLeftOut(result)) out << "MunED: " << EscapeControls(line) << "\n";
  return result.ok ? 0 : 1;
}

}  // namespace

CheckCounts CheckDataFile(const std::string& file, std::ostream& out) {
  CheckCounts counts;
  LevelRows rows;
  std::string reason;
  if (!ReadRows(file, rows, reason)) {
    out << EscapeControls(file) << ": " << EscapeControls(reason) << "\n";
    counts.errors = 1;
    return counts;
  }
  for (const LevelProblem& p : CheckLevel(rows)) {
    out << EscapeControls(file) << ": " << ProblemLine(p).toStdString() << "\n";
    ++(p.severity == LevelProblem::Error ? counts.errors : counts.warnings);
  }
  return counts;
}

int CheckDataFiles(const std::vector<std::string>& files, std::ostream& out) {
  bool anyError = false;
  for (const std::string& file : files) anyError = CheckDataFile(file, out).errors > 0 || anyError;
  out.flush();
  return anyError ? 1 : 0;
}

bool WantsCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--check" || arg == "--export" || arg == "--help" || arg == "-h" || arg == "--help-all" ||
        arg == "--version" || arg == "-v" || WantsGenerate(arg))
      return true;
  }
  return false;
}

int RunCommandLine(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(EditorCommandLine::tr("MunED, the level editor of Munchy."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption check(
      "check",
      EditorCommandLine::tr(
          "Check the level data files, or every level of a set folder, and print each problem; no window opens."));
  parser.addOption(check);
  //: The name of the value of --export, shown as <folder> in the help and in its description.
  const QCommandLineOption exportSet(
      "export", EditorCommandLine::tr("Write the level set in <folder> as one zip, FILE.zip; no window opens."),
      EditorCommandLine::tr("folder"));
  parser.addOption(exportSet);
  parser.addPositionalArgument("FILE.dat",
                               EditorCommandLine::tr("Level data files or set folders to check (with --check)."),
                               "[FILE.dat|DIR...]");
  parser.addPositionalArgument("FILE.zip", EditorCommandLine::tr("The archive to write (with --export)."),
                               "[FILE.zip]");
  AddGenerateOptions(parser);
  parser.addPositionalArgument("OUT.jpg", EditorCommandLine::tr("The picture to write (with --generate)."),
                               "[OUT.jpg]");
  parser.addPositionalArgument("COUNT", EditorCommandLine::tr("How many levels to generate (with --generate-set)."),
                               "[COUNT]");
  if (const std::optional<int> status = GenerateParseError(parser, app.arguments())) return *status;
  parser.process(app);  // --help, --version and unknown options end here
  if (const std::optional<int> status = RunGenerateIfAsked(parser)) return *status;
  if (parser.isSet(exportSet)) return ExportFromCommandLine(parser.value(exportSet), parser.positionalArguments());
  if (!parser.isSet(check)) {
    std::cerr << "MunED: " << EditorCommandLine::tr("--check needs level data files").toStdString() << "\n";
    return 2;
  }
  std::vector<std::string> files;
  for (const QString& name : parser.positionalArguments()) files.push_back(name.toStdString());
  if (files.empty()) {
    std::cerr << "MunED: "
              << EditorCommandLine::tr("--check needs at least one level data file or set folder").toStdString()
              << "\n";
    return 2;
  }
  return CheckLevelsAndSets(files, GameAudioDir(), std::cout);
}

}  // namespace munchy::editor
