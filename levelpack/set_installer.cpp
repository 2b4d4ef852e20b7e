#include "levelpack/set_installer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "levelpack/set_archive_reader.h"
#include "levelpack/set_contents.h"
#include "platform/file_io.h"

namespace munchy::levelpack {

namespace fs = std::filesystem;

// The renames that put a set in place, in one table so that each can be made to fail where the
// installer is tried out. The programs never change it.
struct SetInstallCalls {
  int (*rename)(const char* from, const char* to);
};
SetInstallCalls gSetInstallCalls = {std::rename};

namespace {

constexpr platform::FileFaultWords kArchiveWords = {
    "it does not exist", "it is a folder, not an archive", "it is {reason}, not an archive",
    "it cannot be read ({reason})", "it is {reason}, more than a level set's archive can be",
};

std::string SystemReason(int err) { return std::generic_category().message(err); }

// A new, hidden name beside the sets for the set called name; nothing of that name exists yet.
fs::path HiddenBeside(const fs::path& setsDir, const std::string& name, const char* what) {
  std::random_device seed;
  std::mt19937 gen(seed());
  std::uniform_int_distribution<int> pick(0, 35);
  const char* letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::error_code ec;
  while (true) {
    std::string hidden = "." + name + what;
    for (int i = 0; i < 8; ++i) hidden.push_back(letters[pick(gen)]);
    const fs::path candidate = setsDir / hidden;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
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
  fs::remove_all(folder, ec);
  reason = error;
  return false;
}

InstallResult Refuse(InstallResult result, std::string reason) {
  result.outcome = InstallResult::Refused;
  result.reason = std::move(reason);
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
  std::error_code ec;
  const bool exists = fs::exists(fs::symlink_status(destination, ec));
  if (exists && !replace) {
    result.outcome = InstallResult::Exists;
    result.reason = "a level set named \"" + result.setName + "\" is already installed in " + result.setDir;
    return result;
  }
  fs::create_directories(sets, ec);
  if (ec) return Refuse(result, "cannot make the folder " + setsDir + " (" + ec.message() + ")");

  const fs::path fresh = HiddenBeside(sets, result.setName, ".new-");
  if (!Unpack(archive, fresh, reason)) return Refuse(result, reason);
  const fs::path old = HiddenBeside(sets, result.setName, ".old-");
  if (exists && gSetInstallCalls.rename(destination.c_str(), old.c_str()) != 0) {
    const int err = errno;
    fs::remove_all(fresh, ec);
    return Refuse(result, "cannot move the installed set aside (" + SystemReason(err) + "); the installed set was not changed");
  }
  if (gSetInstallCalls.rename(fresh.c_str(), destination.c_str()) != 0) {
    const int err = errno;
    if (exists) gSetInstallCalls.rename(old.c_str(), destination.c_str());
    fs::remove_all(fresh, ec);
    return Refuse(result, "cannot put the set in place (" + SystemReason(err) + ")" +
                              (exists ? "; the installed set was not changed" : ""));
  }
  if (exists) fs::remove_all(old, ec);
  result.outcome = InstallResult::Installed;
  return result;
}

}  // namespace munchy::levelpack
