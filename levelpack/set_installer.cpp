#include "levelpack/set_installer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "level/set_folder.h"
#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"
#include "platform/file_io.h"
#include "platform/folder_lock.h"
#include "platform/folder_moves.h"
#include "platform/hidden_name.h"

namespace munchy::levelpack {

namespace fs = std::filesystem;

namespace {

// Removes a folder and everything in it; 0, or -1 with errno set.
int RemoveTree(const char* path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (!ec) return 0;
  errno = ec.value();
  return -1;
}

}  // namespace

const SetInstallCalls kRealSetInstallCalls = {std::rename, platform::ExchangePaths, platform::RenameNoReplace,
                                              RemoveTree, platform::kRealFileWriteCalls};

namespace {

constexpr platform::FileFaultWords kArchiveWords = {
    "it does not exist",
    "it is a folder, not an archive",
    "it is {reason}, not an archive",
    "it cannot be read ({reason})",
    "it is {reason}, more than a level set's archive can be",
};

constexpr std::string_view kNewMark = ".new-";
constexpr std::string_view kOldMark = ".old-";

std::string SystemReason(int err) { return std::generic_category().message(err); }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A new, hidden name beside the sets for the set called name: "." NAME mark and eight letters or
// digits; nothing of that name exists yet.
fs::path HiddenBeside(const fs::path& setsDir, const std::string& name, std::string_view mark) {
  std::error_code ec;
  while (true) {
    const fs::path candidate = setsDir / platform::HiddenName(name, mark);
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// A hidden folder HiddenBeside names: the set it was made for, and whether it holds an old set
// moved aside (or else a new one being unpacked).
struct Hidden {
  std::string name;
  std::string setName;
  bool old = false;
};

// The hidden folder of a name HiddenBeside gives; nothing for any other name.
std::optional<Hidden> ParseHidden(const std::string& hidden) {
  for (const std::string_view mark : {kNewMark, kOldMark}) {
    std::optional<std::string> setName = platform::HiddenNameOwner(hidden, mark);
    if (setName && level::IsSetFolderName(*setName)) return Hidden{hidden, std::move(*setName), mark == kOldMark};
  }
  return std::nullopt;
}

void AddNote(std::string& notes, const std::string& note) {
  if (note.empty()) return;
  if (!notes.empty()) notes += "; ";
  notes += note;
}

InstallResult Refuse(InstallResult result, std::string reason) {
  result.outcome = InstallResult::Refused;
  result.error = std::move(reason);
  return result;
}

// What is where the set would go, in words for a refusal; "" for nothing or a folder.
std::string Obstacle(const fs::path& place, const std::string& name, bool& isFolder) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(place, ec);
  isFolder = status.type() == fs::file_type::directory;
  if (!fs::exists(status) || isFolder) return "";
  const std::string there = Quoted(name) + " in " + place.parent_path().string() + "/";
  if (status.type() == fs::file_type::symlink)
    return there + " is a symbolic link, not a level set installed there; it was left alone";
  if (status.type() == fs::file_type::regular) return there + " is a file, not a level set; it was left alone";
  return there + " is neither a folder nor a file; it was left alone";
}

// The steps that change the sets' folder, each through the calls it was given.
class SetSteps {
 public:
  explicit SetSteps(const SetInstallCalls& calls) : calls_(calls) {}

  // Removes folder; "" when it went, else the problem in words.
  std::string Remove(const fs::path& folder) const;
  // The tidying itself, for a caller that holds the sets' folder lock.
  TidyResult Tidy(const fs::path& sets) const;
  // Writes the files into a new hidden folder beside the sets; removes it again on failure.
  bool Unpack(const SetArchive& archive, const fs::path& folder, std::string& reason) const;
  // Swaps the new set in for the old one at destination; the old one, swapped out to fresh or
  // moved aside, is removed after. Refuses, saying where the old set is, when a step fails.
  InstallResult Replace(InstallResult result, const fs::path& fresh, const fs::path& destination) const;
  // Puts the new set in its place, where there is none.
  InstallResult Place(InstallResult result, const fs::path& fresh, const fs::path& destination) const;

 private:
  const SetInstallCalls& calls_;
};

std::string SetSteps::Remove(const fs::path& folder) const {
  if (calls_.removeTree(folder.c_str()) == 0) return "";
  return "cannot remove the folder " + folder.string() + " (" + SystemReason(errno) + ")";
}

TidyResult SetSteps::Tidy(const fs::path& sets) const {
  TidyResult result;
  std::error_code ec;
  std::vector<Hidden> leftovers;
  for (fs::directory_iterator it(sets, ec), end; !ec && it != end; it.increment(ec)) {
    // Only real folders of the installer's own names: a link or a file is someone else's.
    std::optional<Hidden> hidden = ParseHidden(it->path().filename().string());
    if (hidden && it->symlink_status(ec).type() == fs::file_type::directory) leftovers.push_back(std::move(*hidden));
  }
  // Old sets first, so that a set missing from its place is back before anything is removed.
  std::sort(leftovers.begin(), leftovers.end(),
            [](const Hidden& a, const Hidden& b) { return a.old != b.old ? a.old : a.name < b.name; });
  for (const Hidden& hidden : leftovers) {
    const fs::path leftover = sets / hidden.name;
    const fs::path place = sets / hidden.setName;
    const fs::file_status there = fs::symlink_status(place, ec);
    if (hidden.old && !fs::exists(there)) {
      if (calls_.renameNoReplace(leftover.c_str(), place.c_str()) == 0) {
        result.putBack.push_back(hidden.setName);
      } else {
        result.problems.push_back("cannot put the level set " + Quoted(hidden.setName) + " back from " +
                                  leftover.string() + " (" + SystemReason(errno) + ")");
      }
      continue;
    }
    // A set moved aside is removed only when a set has taken its place, never for a link or a
    // file that someone put there since.
    if (hidden.old && there.type() != fs::file_type::directory) {
      result.problems.push_back("the level set " + Quoted(hidden.setName) + " is in " + leftover.string() +
                                ", and something that is no level set is in its place");
      continue;
    }
    if (std::string problem = Remove(leftover); !problem.empty()) result.problems.push_back(problem);
  }
  return result;
}

bool SetSteps::Unpack(const SetArchive& archive, const fs::path& folder, std::string& reason) const {
  std::error_code ec;
  if (!fs::create_directory(folder, ec)) {
    reason = "cannot make a folder in " + folder.parent_path().string() + " (" + ec.message() + ")";
    return false;
  }
  // The folder is new and hidden until it is renamed into place, so each file is written plainly
  // and the whole lot flushed once: a flush a file cost a second for a set of fifty levels.
  std::string error;
  for (const SetArchiveFile& file : archive.files) {
    if (!platform::WriteNewFile((folder / file.name).string(), file.bytes, error, calls_.files)) break;
  }
  if (error.empty()) platform::FlushFileSystemOf(folder.string(), error, calls_.files);
  if (error.empty()) return true;
  calls_.removeTree(folder.c_str());
  reason = error;
  return false;
}

InstallResult SetSteps::Replace(InstallResult result, const fs::path& fresh, const fs::path& destination) const {
  if (calls_.exchange(fresh.c_str(), destination.c_str()) == 0) {
    AddNote(result.note, Remove(fresh));
    result.outcome = InstallResult::Installed;
    return result;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    const int err = errno;
    Remove(fresh);
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + "); the installed set was not changed");
  }
  // No swap on this file system: the old set aside, the new one in, the old one removed.
  const fs::path old = HiddenBeside(destination.parent_path(), result.setName, kOldMark);
  if (calls_.rename(destination.c_str(), old.c_str()) != 0) {
    const int err = errno;
    Remove(fresh);
    return Refuse(result,
                  "cannot move the installed set aside (" + SystemReason(err) + "); the installed set was not changed");
  }
  if (calls_.renameNoReplace(fresh.c_str(), destination.c_str()) != 0) {
    const int err = errno;
    Remove(fresh);
    if (calls_.renameNoReplace(old.c_str(), destination.c_str()) == 0)
      return Refuse(result,
                    "cannot put the set in place (" + SystemReason(err) + "); the installed set was not changed");
    const int putBack = errno;
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + "), nor the installed set back (" +
                              SystemReason(putBack) + "): it is in " + old.string() +
                              ", and the game puts it back when it next starts");
  }
  AddNote(result.note, Remove(old));
  result.outcome = InstallResult::Installed;
  return result;
}

InstallResult SetSteps::Place(InstallResult result, const fs::path& fresh, const fs::path& destination) const {
  if (calls_.renameNoReplace(fresh.c_str(), destination.c_str()) != 0) {
    const int err = errno;
    Remove(fresh);
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + ")");
  }
  result.outcome = InstallResult::Installed;
  return result;
}

}  // namespace

InstallResult InstallSetArchive(const std::string& archivePath, const std::string& setsDir, bool replace,
                                const SetInstallCalls& calls) {
  InstallResult result;
  if (setsDir.empty())
    return Refuse(result, "there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)");

  std::string bytes, why;
  if (const platform::FileFault fault = platform::ReadCappedFile(archivePath, kArchiveFileCap, bytes, why);
      fault != platform::FileFault::None)
    return Refuse(result, platform::DescribeFileFault(fault, archivePath, why, kArchiveWords));
  SetArchive archive;
  std::string reason;
  if (!ReadSetArchive(bytes, archive, reason)) return Refuse(result, reason);
  bytes = std::string();
  if (!CheckSetContents(archive, result.setName, reason)) return Refuse(result, reason);

  const fs::path sets(setsDir);
  const fs::path destination = sets / result.setName;
  result.setDir = destination.string() + "/";
  bool exists = false;
  // Said before anything is written, and again once the folder is locked.
  if (std::string obstacle = Obstacle(destination, result.setName, exists); !obstacle.empty())
    return Refuse(result, obstacle);
  const std::string existsWords = "a level set named " + Quoted(result.setName) + " is already installed in " +
                                  result.setDir;
  if (exists && !replace) {
    result.outcome = InstallResult::Exists;
    result.error = existsWords;
    return result;
  }
  std::error_code ec;
  fs::create_directories(sets, ec);
  if (ec) return Refuse(result, "cannot make the folder " + setsDir + " (" + ec.message() + ")");

  // Two installs take turns; where the folder cannot be locked the install goes on alone and
  // leaves others' leftovers be.
  const SetSteps steps(calls);
  const platform::FolderLock lock(setsDir, platform::FolderLock::Wait::Yes);
  if (lock.Held()) {
    const TidyResult tidy = steps.Tidy(sets);
    for (const std::string& problem : tidy.problems) AddNote(result.note, problem);
  }
  if (std::string obstacle = Obstacle(destination, result.setName, exists); !obstacle.empty())
    return Refuse(result, obstacle);
  if (exists && !replace) {
    result.outcome = InstallResult::Exists;
    result.error = existsWords;
    return result;
  }

  const fs::path fresh = HiddenBeside(sets, result.setName, kNewMark);
  if (!steps.Unpack(archive, fresh, reason)) return Refuse(result, reason);
  return exists ? steps.Replace(result, fresh, destination) : steps.Place(result, fresh, destination);
}

TidyResult TidySetLeftovers(const std::string& setsDir, const SetInstallCalls& calls) {
  std::error_code ec;
  if (setsDir.empty() || !fs::is_directory(setsDir, ec)) return {};
  const platform::FolderLock lock(setsDir, platform::FolderLock::Wait::No);
  if (!lock.Held()) return {};
  return SetSteps(calls).Tidy(fs::path(setsDir));
}

}  // namespace munchy::levelpack
