#include "levelpack/set_installer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "level/set_folder.h"
#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"
#include "levelpack/set_install_seam.h"
#include "platform/file_io.h"
#include "platform/folder_lock.h"
#include "platform/folder_moves.h"
#include "platform/random_tag.h"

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

// The renames and removals that put a set in place, in one table so that each can be made to
// fail where the installer is tried out. The programs never change it.
SetInstallCalls gSetInstallCalls = {std::rename, platform::ExchangePaths, platform::RenameNoReplace, RemoveTree};

namespace {

constexpr platform::FileFaultWords kArchiveWords = {
    "it does not exist", "it is a folder, not an archive", "it is {reason}, not an archive",
    "it cannot be read ({reason})", "it is {reason}, more than a level set's archive can be",
};

constexpr const char* kNewMark = ".new-";
constexpr const char* kOldMark = ".old-";
constexpr size_t kMarkLength = 5;
constexpr size_t kTagLength = 8;

std::string SystemReason(int err) { return std::generic_category().message(err); }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// A new, hidden name beside the sets for the set called name: "." NAME mark and eight letters or
// digits; nothing of that name exists yet.
fs::path HiddenBeside(const fs::path& setsDir, const std::string& name, const char* mark) {
  std::error_code ec;
  while (true) {
    const std::string hidden = "." + name + mark + platform::RandomTag(kTagLength);
    const fs::path candidate = setsDir / hidden;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// The set's name and mark of a hidden name HiddenBeside gives; false for any other name.
bool ParseHidden(const std::string& hidden, std::string& name, std::string& mark) {
  const size_t tail = kMarkLength + kTagLength;
  if (hidden.size() < 2 + tail || hidden.front() != '.') return false;
  mark = hidden.substr(hidden.size() - tail, kMarkLength);
  if (mark != kNewMark && mark != kOldMark) return false;
  const std::string tag = hidden.substr(hidden.size() - kTagLength);
  if (!std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
    return false;
  name = hidden.substr(1, hidden.size() - 1 - tail);
  return level::IsSetFolderName(name);
}

std::string Removing(const fs::path& folder) {
  if (gSetInstallCalls.removeTree(folder.c_str()) == 0) return "";
  return "cannot remove the folder " + folder.string() + " (" + SystemReason(errno) + ")";
}

void AddNote(std::string& notes, const std::string& note) {
  if (note.empty()) return;
  if (!notes.empty()) notes += "; ";
  notes += note;
}

// The tidying itself, for a caller that holds the sets' folder lock.
TidyResult TidyLocked(const fs::path& sets) {
  TidyResult result;
  std::error_code ec;
  std::vector<std::string> leftovers;
  for (fs::directory_iterator it(sets, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string hidden = it->path().filename().string();
    std::string name, mark;
    // Only real folders of the installer's own names: a link or a file is someone else's.
    if (ParseHidden(hidden, name, mark) && it->symlink_status(ec).type() == fs::file_type::directory)
      leftovers.push_back(hidden);
  }
  // Old sets first, so that a set missing from its place is back before anything is removed.
  std::sort(leftovers.begin(), leftovers.end(), [](const std::string& a, const std::string& b) {
    const bool aOld = a.find(kOldMark, a.size() - kMarkLength - kTagLength) != std::string::npos;
    const bool bOld = b.find(kOldMark, b.size() - kMarkLength - kTagLength) != std::string::npos;
    return aOld != bOld ? aOld : a < b;
  });
  for (const std::string& hidden : leftovers) {
    std::string name, mark;
    ParseHidden(hidden, name, mark);
    const fs::path leftover = sets / hidden;
    const fs::path place = sets / name;
    const fs::file_status there = fs::symlink_status(place, ec);
    if (mark == kOldMark && !fs::exists(there)) {
      if (gSetInstallCalls.renameNoReplace(leftover.c_str(), place.c_str()) == 0) {
        result.putBack.push_back(name);
      } else {
        result.problems.push_back("cannot put the level set " + Quoted(name) + " back from " + leftover.string() +
                                  " (" + SystemReason(errno) + ")");
      }
      continue;
    }
    // A set moved aside is removed only when a set has taken its place, never for a link or a
    // file that someone put there since.
    if (mark == kOldMark && there.type() != fs::file_type::directory) {
      result.problems.push_back("the level set " + Quoted(name) + " is in " + leftover.string() +
                                ", and something that is no level set is in its place");
      continue;
    }
    if (std::string problem = Removing(leftover); !problem.empty()) result.problems.push_back(problem);
  }
  return result;
}

// Writes the files into a new hidden folder beside the sets; removes it again on failure.
bool Unpack(const SetArchive& archive, const fs::path& folder, std::string& reason) {
  std::error_code ec;
  if (!fs::create_directory(folder, ec)) {
    reason = "cannot make a folder in " + folder.parent_path().string() + " (" + ec.message() + ")";
    return false;
  }
  // The folder is new and hidden until it is renamed into place, so each file is written plainly
  // and the whole lot flushed once: a flush a file cost a second for a set of fifty levels.
  std::string error;
  for (const SetArchiveFile& file : archive.files) {
    if (!platform::WriteNewFile((folder / file.name).string(), file.bytes, error)) break;
  }
  if (error.empty()) platform::FlushFileSystemOf(folder.string(), error);
  if (error.empty()) return true;
  gSetInstallCalls.removeTree(folder.c_str());
  reason = error;
  return false;
}

InstallResult Refuse(InstallResult result, std::string reason) {
  result.outcome = InstallResult::Refused;
  result.reason = std::move(reason);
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

// Swaps the new set in for the old one at destination; the old one, swapped out to fresh or
// moved aside, is removed after. Refuses, saying where the old set is, when a step fails.
InstallResult Replace(InstallResult result, const fs::path& fresh, const fs::path& destination) {
  if (gSetInstallCalls.exchange(fresh.c_str(), destination.c_str()) == 0) {
    AddNote(result.note, Removing(fresh));
    result.outcome = InstallResult::Installed;
    return result;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    const int err = errno;
    Removing(fresh);
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + "); the installed set was not changed");
  }
  // No swap on this file system: the old set aside, the new one in, the old one removed.
  const fs::path old = HiddenBeside(destination.parent_path(), result.setName, kOldMark);
  if (gSetInstallCalls.rename(destination.c_str(), old.c_str()) != 0) {
    const int err = errno;
    Removing(fresh);
    return Refuse(result, "cannot move the installed set aside (" + SystemReason(err) + "); the installed set was not changed");
  }
  if (gSetInstallCalls.renameNoReplace(fresh.c_str(), destination.c_str()) != 0) {
    const int err = errno;
    Removing(fresh);
    if (gSetInstallCalls.renameNoReplace(old.c_str(), destination.c_str()) == 0)
      return Refuse(result, "cannot put the set in place (" + SystemReason(err) + "); the installed set was not changed");
    const int putBack = errno;
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + "), nor the installed set back (" +
                              SystemReason(putBack) + "): it is in " + old.string() +
                              ", and the game puts it back when it next starts");
  }
  AddNote(result.note, Removing(old));
  result.outcome = InstallResult::Installed;
  return result;
}

}  // namespace

InstallResult InstallSetArchive(const std::string& archivePath, const std::string& setsDir, bool replace) {
  InstallResult result;
  if (setsDir.empty()) return Refuse(result, "there is no folder for level sets (neither XDG_DATA_HOME nor HOME is set)");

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
  const std::string existsWords = "a level set named " + Quoted(result.setName) + " is already installed in " + result.setDir;
  if (exists && !replace) {
    result.outcome = InstallResult::Exists;
    result.reason = existsWords;
    return result;
  }
  std::error_code ec;
  fs::create_directories(sets, ec);
  if (ec) return Refuse(result, "cannot make the folder " + setsDir + " (" + ec.message() + ")");

  // Two installs take turns; where the folder cannot be locked the install goes on alone and
  // leaves others' leftovers be.
  const platform::FolderLock lock(setsDir, platform::FolderLock::Wait::Yes);
  if (lock.Held()) {
    const TidyResult tidy = TidyLocked(sets);
    for (const std::string& problem : tidy.problems) AddNote(result.note, problem);
  }
  if (std::string obstacle = Obstacle(destination, result.setName, exists); !obstacle.empty())
    return Refuse(result, obstacle);
  if (exists && !replace) {
    result.outcome = InstallResult::Exists;
    result.reason = existsWords;
    return result;
  }

  const fs::path fresh = HiddenBeside(sets, result.setName, kNewMark);
  if (!Unpack(archive, fresh, reason)) return Refuse(result, reason);
  if (exists) return Replace(result, fresh, destination);
  if (gSetInstallCalls.renameNoReplace(fresh.c_str(), destination.c_str()) != 0) {
    const int err = errno;
    Removing(fresh);
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + ")");
  }
  result.outcome = InstallResult::Installed;
  return result;
}

TidyResult TidySetLeftovers(const std::string& setsDir) {
  std::error_code ec;
  if (setsDir.empty() || !fs::is_directory(setsDir, ec)) return {};
  const platform::FolderLock lock(setsDir, platform::FolderLock::Wait::No);
  if (!lock.Held()) return {};
  return TidyLocked(fs::path(setsDir));
}

}  // namespace munchy::levelpack
