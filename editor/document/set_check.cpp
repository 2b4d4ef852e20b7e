#include "editor/document/set_check.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "editor/document/check_command.h"
#include "level/level_file.h"
#include "level/level_set.h"
#include "level/printable.h"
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

std::string Counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// The findings of one set, counted as they are printed.
class SetReport {
 public:
  explicit SetReport(std::ostream& out) : out_(out) {}

  // The names come from strangers' folders and files: their control characters are written out.
  void Error(const std::string& where, const std::string& reason) {
    out_ << EscapeControls(where + ": " + reason) << "\n";
    ++errors_;
  }
  void Warning(const std::string& where, const std::string& reason) {
    out_ << EscapeControls(where + ": " + reason) << " (warning)\n";
    ++warnings_;
  }
  // The file check's lines, already written out, passed on and counted: its warnings end in
  // "(warning)".
  void Lines(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      out_ << line << "\n";
      const std::string tail = "(warning)";
      if (line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        ++warnings_;
      else
        ++errors_;
    }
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
  if (picture && data) return base + ".jpg and " + base + ".dat";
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
    report.Warning(path, "there is no description file: the set is shown as \"" + folderName + "\", with no author");
  } else if (fault != FileFault::None) {
    report.Warning(path, "cannot be read (" + reason + "): the set is shown as \"" + folderName + "\", with no author");
  } else if (!ParseSetDescription(bytes, description)) {
    report.Warning(path, "is not a set description (\"name=\", \"author=\" and \"text=\" lines, with a name): "
                         "the set is shown as \"" + folderName + "\", with no author");
  }
}

// " is missing", or what lies there when it is not a regular file: " is a named pipe, not a regular file".
std::string MissingOrOdd(const std::string& path) {
  const std::string odd = OddFile(path);
  return odd.empty() ? " is missing" : " is " + odd + ", not a regular file";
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
      report.Warning(dir + name, "is a symbolic link: MunED never reads through it, and an exported set leaves it out");
    else if (!what.empty() && name != kSetDescriptionFile)  // the description's own check says so
      report.Warning(dir + name, "is " + what + ", not a regular file: the game never reads it, and an exported set "
                                 "leaves it out");
  }
}

// The files above the played levels: each is never played.
void CheckUnplayed(const std::string& dir, const SetListing& listing, SetReport& report) {
  const int stop = listing.levels + 1;
  bool stopPicture = false, stopData = false;
  FilesOf(dir, stop, stopPicture, stopData);
  const std::string stopName = "grid" + std::to_string(stop);
  const std::string played = listing.levels == 0 ? "the game plays no level of this set"
                                                 : "the game plays levels 1 to " + std::to_string(listing.levels);
  std::string why = stopPicture ? stopName + ".dat" + MissingOrOdd(dir + stopName + ".dat")
                    : stopData  ? stopName + ".jpg" + MissingOrOdd(dir + stopName + ".jpg")
                    : OddFile(dir + stopName + ".jpg").empty() && OddFile(dir + stopName + ".dat").empty()
                        ? stopName + ".jpg and " + stopName + ".dat are missing"
                        : stopName + ".jpg" + MissingOrOdd(dir + stopName + ".jpg") + " and " + stopName + ".dat" +
                              MissingOrOdd(dir + stopName + ".dat");
  for (const int n : listing.unplayed) {
    bool picture = false, data = false;
    const std::string files = FilesOf(dir, n, picture, data);
    const std::string base = "grid" + std::to_string(n);
    if (n == stop) {
      const std::string partner = base + (picture ? ".dat" : ".jpg");
      const std::string odd = OddFile(dir + partner);
      const std::string never = ", so level " + std::to_string(n) + " is never played";
      if (!odd.empty())
        report.Error(dir + files, (picture ? "the picture's data file " : "the data file's picture ") + partner +
                                      " beside it is " + odd + ", not a regular file" + never);
      else
        report.Error(dir + files, (picture ? "the picture has no data file " : "the data file has no picture ") +
                                      partner + " beside it" + never);
    } else {
      std::string reason = "never played: " + played + " and stops at level " + std::to_string(stop) + ", as " + why;
      if (picture != data) {
        const std::string partner = picture ? base + ".dat" : base + ".jpg";
        reason += "; " + partner + MissingOrOdd(dir + partner) + " too";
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
  const std::string fallback = std::string("; the game plays ") + kFallbackMusic + " instead";
  if (music.empty()) {
    report.Warning(dataFile, "the level names no tune" + fallback);
  } else if (!IsBareFileName(music)) {
    report.Warning(dataFile, "the tune \"" + music + "\" is not a plain file name, and the game looks for tunes only "
                                 "in the set's folder and its own audio folder" + fallback);
  } else if (NotRegularFileKind(dir + music).empty() || IsRegularFile(gameAudioDir + music)) {
    // The game plays the set's own tune, a regular file as it lies, or its own.
  } else if (const std::string odd = OddFile(dir + music); !odd.empty()) {
    report.Warning(dataFile, "the tune \"" + music + "\" in the set's folder is " + odd +
                                 ", which the game never plays" + fallback);
  } else {
    report.Warning(dataFile, "the tune \"" + music + "\" is neither in the set's folder nor in the game's audio folder (" +
                                 gameAudioDir + ")" + fallback);
  }
}

}  // namespace

int CheckSetFolder(const std::string& setDir, const std::string& gameAudioDir, std::ostream& out) {
  const std::string dir = setDir.empty() || setDir.back() == '/' ? setDir : setDir + "/";
  SetReport report(out);
  const SetListing listing = ListSetFolder(dir);
  if (listing.levels == 0 && listing.unplayed.empty())
    report.Error(dir, "the folder holds no level: a set starts with grid1.jpg and grid1.dat");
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
    std::ostringstream lines;
    CheckDataFiles({dataFile}, lines);
    report.Lines(lines.str());
    if (n <= listing.levels) CheckTune(dir, dataFile, gameAudioDir, report);
  }
  CheckUnplayed(dir, listing, report);

  const std::string name = shipped ? std::string(kShippedSetName) : ReadSetDescription(dir).name;
  out << EscapeControls(dir) << ": the set \"" << EscapeControls(name) << "\" plays " << Counted(listing.levels, "level")
      << "; " << Counted(report.Errors(), "error") << ", " << Counted(report.Warnings(), "warning") << "\n";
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
