#include "editor/document/set_check.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>

#include "editor/document/editor_command_line.h"
#include "editor/document/shown_words.h"
#include "level/level_file.h"
#include "level/printable.h"
#include "level/set_folder.h"
#include "platform/level_files.h"

using namespace munchy::level;
using namespace munchy::platform;

namespace munchy::editor {

namespace fs = std::filesystem;

namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(path), ec);
}

// What lies at path when it is not a regular file, a link not followed: "a symbolic link", "a
// named pipe", ...; "" for a regular file or nothing at all.
std::string OddFile(const std::string& path) {
  std::string what = NotRegularFileKind(path);
  return what == "missing" ? std::string() : what;
}

bool IsLink(const std::string& path) { return NotRegularFileKind(path) == "a symbolic link"; }

// A regular file as it lies, as the game counts a level's files: a link is not followed.
bool IsFileAsItLies(const std::string& path) { return NotRegularFileKind(path).empty(); }

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(fs::path(path), ec);
}

// The game's own levels, beside its audio folder: the set "Gulpo", which has no description file.
bool IsShippedSet(const std::string& dir, const std::string& gameAudioDir) {
  std::error_code ec;
  return !gameAudioDir.empty() && fs::equivalent(fs::path(dir), fs::path(gameAudioDir) / ".." / "levels", ec);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The check's words, in the windows' language.
struct SetCheck {
  Q_DECLARE_TR_FUNCTIONS(SetCheck)
};

// The findings of one set, counted as they are printed.
class SetReport {
 public:
  explicit SetReport(std::ostream& out) : out_(out) {}

  // The names come from strangers' folders and files: their control characters are written out.
  void Error(const std::string& where, const QString& reason) {
    out_ << EscapeControls(where + ": " + reason.toStdString()) << "\n";
    ++errors_;
  }
  void Warning(const std::string& where, const QString& reason) {
    out_ << AsWarning(Q(EscapeControls(where + ": " + reason.toStdString()))).toStdString() << "\n";
    ++warnings_;
  }
  // One data file's check, printed as it goes.
  void CheckFile(const std::string& dataFile) {
    const CheckCounts counts = CheckDataFile(dataFile, out_);
    errors_ += counts.errors;
    warnings_ += counts.warnings;
  }
  int Errors() const { return errors_; }
  int Warnings() const { return warnings_; }

 private:
  std::ostream& out_;
  int errors_ = 0;
  int warnings_ = 0;
};

// "grid3.jpg and grid3.dat", "grid3.jpg" or "grid3.dat": the files of level n that are there.
std::string FilesOf(const std::string& dir, int n, bool& picture, bool& data) {
  const std::string base = "grid" + std::to_string(n);
  picture = IsFileAsItLies(dir + base + ".jpg");
  data = IsFileAsItLies(dir + base + ".dat");
  if (picture && data)
    return SetCheck::tr("%1 and %2", "two files").arg(Q(base + ".jpg"), Q(base + ".dat")).toStdString();
  return base + (picture ? ".jpg" : ".dat");
}

void CheckDescription(const std::string& dir, SetReport& report) {
  const std::string path = dir + kSetDescriptionFile;
  if (IsLink(path)) return;  // said with the other links
  std::string bytes, reason;
  const FileFault fault = ReadCappedFile(path, kSetDescriptionCap, bytes, reason);
  const std::string folderName = ReadSetDescription(dir).name;
  SetDescription description;
  if (fault == FileFault::Missing) {
    report.Warning(
        path,
        SetCheck::tr("there is no description file: the set is shown as \"%1\", with no author").arg(Q(folderName)));
  } else if (fault != FileFault::None) {
    report.Warning(
        path,
        SetCheck::tr("cannot be read (%1): the set is shown as \"%2\", with no author").arg(Q(reason), Q(folderName)));
  } else if (!ParseSetDescription(bytes, description)) {
    report.Warning(path,
                   SetCheck::tr("is not a set description (\"name=\", \"author=\" and \"text=\" lines, with a name): "
                                "the set is shown as \"%1\", with no author")
                       .arg(Q(folderName)));
  }
}

// "grid5.dat is missing", or what lies there when it is not a regular file: "grid5.dat is a
// named pipe, not a regular file".
QString MissingOrOdd(const std::string& name, const std::string& path) {
  const std::string odd = OddFile(path);
  return odd.empty() ? SetCheck::tr("%1 is missing").arg(Q(name))
                     : SetCheck::tr("%1 is %2, not a regular file").arg(Q(name), FileKindWords(odd));
}

// Every file of a set's name that is not a regular file: a link, which MunED never reads through
// and an export leaves out, or a pipe, a device or a folder, which the game never reads either.
void CheckOddFiles(const std::string& dir, SetReport& report) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(dir), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsSetFileName(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string what = OddFile(dir + name);
    if (what == "a symbolic link")
      report.Warning(
          dir + name,
          SetCheck::tr("is a symbolic link: MunED never reads through it, and an exported set leaves it out"));
    else if (!what.empty() && name != kSetDescriptionFile)  // the description's own check says so
      report.Warning(dir + name, SetCheck::tr("is %1, not a regular file: the game never reads it, and an exported set "
                                              "leaves it out")
                                     .arg(FileKindWords(what)));
  }
}

// The files above the played levels: each is never played.
void CheckUnplayed(const std::string& dir, const SetListing& listing, SetReport& report) {
  const int stop = listing.levels + 1;
  bool stopPicture = false, stopData = false;
  FilesOf(dir, stop, stopPicture, stopData);
  const std::string stopName = "grid" + std::to_string(stop);
  const QString played = listing.levels == 0
                             ? SetCheck::tr("the game plays no level of this set")
                             : SetCheck::tr("the game plays levels 1 to %1").arg(QString::number(listing.levels));
  const std::string stopJpg = stopName + ".jpg", stopDat = stopName + ".dat";
  const QString why = stopPicture ? MissingOrOdd(stopDat, dir + stopDat)
                      : stopData  ? MissingOrOdd(stopJpg, dir + stopJpg)
                      : OddFile(dir + stopJpg).empty() && OddFile(dir + stopDat).empty()
                          ? SetCheck::tr("%1 and %2 are missing").arg(Q(stopJpg), Q(stopDat))
                          : SetCheck::tr("%1 and %2", "two clauses")
                                .arg(MissingOrOdd(stopJpg, dir + stopJpg), MissingOrOdd(stopDat, dir + stopDat));
  for (const int n : listing.unplayed) {
    bool picture = false, data = false;
    const std::string files = FilesOf(dir, n, picture, data);
    const std::string base = "grid" + std::to_string(n);
    if (n == stop) {
      const std::string partner = base + (picture ? ".dat" : ".jpg");
      const std::string odd = OddFile(dir + partner);
      const QString number = QString::number(n);
      if (!odd.empty())
        report.Error(
            dir + files,
            (picture ? SetCheck::tr("the picture's data file %1 beside it is %2, not a regular file, so level %3 is "
                                    "never played")
                     : SetCheck::tr("the data file's picture %1 beside it is %2, not a regular file, so level %3 is "
                                    "never played"))
                .arg(Q(partner), FileKindWords(odd), number));
      else
        report.Error(dir + files,
                     (picture ? SetCheck::tr("the picture has no data file %1 beside it, so level %2 is never played")
                              : SetCheck::tr("the data file has no picture %1 beside it, so level %2 is never played"))
                         .arg(Q(partner), number));
    } else {
      QString reason =
          SetCheck::tr("never played: %1 and stops at level %2, as %3").arg(played, QString::number(stop), why);
      if (picture != data) {
        const std::string partner = picture ? base + ".dat" : base + ".jpg";
        reason = SetCheck::tr("%1; %2 too").arg(reason, MissingOrOdd(partner, dir + partner));
      }
      report.Error(dir + files, reason);
    }
  }
}

// The tune a played level names: in the set's folder, or in the game's own audio folder.
void CheckTune(const std::string& dir, const std::string& dataFile, const std::string& gameAudioDir,
               SetReport& report) {
  std::string bytes, why;
  if (ReadLevelFileBytes(dataFile, bytes, why) != FileFault::None) return;  // the file check said why
  const std::string music = SplitLevelText(bytes).Music();
  const QString tune = Q(music), fallback = QString::fromLatin1(kFallbackMusic);
  if (music.empty()) {
    report.Warning(dataFile, SetCheck::tr("the level names no tune; the game plays %1 instead").arg(fallback));
  } else if (!IsBareFileName(music)) {
    report.Warning(dataFile,
                   SetCheck::tr("the tune \"%1\" is not a plain file name, and the game looks for tunes only in the "
                                "set's folder and its own audio folder; the game plays %2 instead")
                       .arg(tune, fallback));
  } else if (NotRegularFileKind(dir + music).empty() || IsRegularFile(gameAudioDir + music)) {
    // The game plays the set's own tune, a regular file as it lies, or its own.
  } else if (const std::string odd = OddFile(dir + music); !odd.empty()) {
    report.Warning(dataFile,
                   SetCheck::tr("the tune \"%1\" in the set's folder is %2, which the game never plays; the game "
                                "plays %3 instead")
                       .arg(tune, FileKindWords(odd), fallback));
  } else {
    report.Warning(dataFile,
                   SetCheck::tr("the tune \"%1\" is neither in the set's folder nor in the game's audio folder "
                                "(%2); the game plays %3 instead")
                       .arg(tune, Q(gameAudioDir), fallback));
  }
}

}  // namespace

int CheckSetFolder(const std::string& setDir, const std::string& gameAudioDir, std::ostream& out) {
  const std::string dir = setDir.empty() || setDir.back() == '/' ? setDir : setDir + "/";
  SetReport report(out);
  const SetListing listing = ListSetFolder(dir);
  if (listing.levels == 0 && listing.unplayed.empty())
    report.Error(dir, SetCheck::tr("the folder holds no level: a set starts with grid1.jpg and grid1.dat"));
  const bool shipped = IsShippedSet(dir, gameAudioDir);
  if (!shipped) CheckDescription(dir, report);
  CheckOddFiles(dir, report);

  // Every level that has a data file, played or not: the designer will want them right too.
  std::vector<int> numbers;
  for (int n = 1; n <= listing.levels; ++n) numbers.push_back(n);
  for (const int n : listing.unplayed)
    if (IsRegularFile(LevelBase(dir, n) + ".dat")) numbers.push_back(n);
  for (const int n : numbers) {
    const std::string dataFile = LevelBase(dir, n) + ".dat";
    if (IsLink(dataFile)) continue;  // never read through; said with the other links
    report.CheckFile(dataFile);
    if (n <= listing.levels) CheckTune(dir, dataFile, gameAudioDir, report);
  }
  CheckUnplayed(dir, listing, report);

  const std::string name = shipped ? std::string(kShippedSetName) : ReadSetDescription(dir).name;
  const int levels = listing.levels;
  const QString played = levels == 1 ? SetCheck::tr("%n level", nullptr, levels)
                                     : SetCheck::tr("%n levels", nullptr, levels);
  out << SetCheck::tr("%1: the set \"%2\" plays %3; %4, %5")
             .arg(Q(EscapeControls(dir)), Q(EscapeControls(name)), played, ErrorsCounted(report.Errors()),
                  WarningsCounted(report.Warnings()))
             .toStdString()
      << "\n";
  out.flush();
  return report.Errors() > 0 ? 1 : 0;
}

int CheckLevelsAndSets(const std::vector<std::string>& paths, const std::string& gameAudioDir, std::ostream& out) {
  int status = 0;
  for (const std::string& path : paths) {
    const int one = IsFolder(path) ? CheckSetFolder(path, gameAudioDir, out) : CheckDataFiles({path}, out);
    status = std::max(status, one);
  }
  return status;
}

}  // namespace munchy::editor
