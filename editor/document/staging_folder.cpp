/*
 * Builds output in a temporary folder and then moves it into place by renames, so a target never
 * shows a half-written file. Create comes first, then Write for each file and Flush, then one of
 * the two placing methods. They share path_, which names the folder the destructor will delete,
 * with a trailing slash; empty means there is nothing to delete. Placing a whole folder therefore
 * clears path_ or leaves it naming the old set.
 */
#include "editor/document/staging_folder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/file_io.h"
#include "platform/folder_moves.h"

namespace fs = std::filesystem;
using namespace munchy::platform;

namespace munchy::editor {

namespace {

// TidyLeftovers knows its folders by this start alone, so Create must use the same one.
constexpr std::string_view kPrefix = ".muned-generate-";

// A message in the windows' language (text marked with QT_TRANSLATE_NOOP), its %1 and %2 filled in.
std::string Said(const char* text, const std::string& one) {
  return QCoreApplication::translate("StagingFolder", text).arg(QString::fromStdString(one)).toStdString();
}
std::string Said(const char* text, const std::string& one, const std::string& two) {
  return QCoreApplication::translate("StagingFolder", text)
      .arg(QString::fromStdString(one), QString::fromStdString(two))
      .toStdString();
}

// An empty name stays empty, as adding a slash would turn it into the root folder.
std::string Slash(const std::string& dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

// Removes what a generate cut short left in parent: only folders of our own prefix, as they lie,
// untouched for an hour, so that another MunED at work there keeps its own.
void TidyLeftovers(const std::string& parent) {
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  // Tidying is best effort: a parent that cannot be read ends the loop without an error, and
  // Create goes on.
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    std::error_code ignored;
    // The link itself is looked at, not what it points to, so a symbolic link with our prefix is
    // passed over.
    if (!fs::is_directory(fs::symlink_status(it->path(), ignored))) continue;
    const auto written = fs::last_write_time(it->path(), ignored);
    // A folder whose time cannot be read is kept, as is one written 59 minutes ago.
    if (ignored || now - written < std::chrono::hours(1)) continue;
    fs::remove_all(it->path(), ignored);
  }
}

// A symbolic link that points nowhere counts as existing too, because it still occupies the name.
bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

StagingFolder::~StagingFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

bool StagingFolder::Create(const std::string& parent, std::string& error) {
  parent_ = Slash(parent.empty() ? std::string(".") : parent);
  TidyLeftovers(parent_);
  // Made inside the parent so that it shares a file system with targets there; a rename cannot
  // cross from one to another.
  QTemporaryDir dir(QString::fromStdString(parent_ + std::string(kPrefix) + "XXXXXX"));
  if (!dir.isValid()) {
    error = Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot make a folder in %1: %2"), parent_,
                 dir.errorString().toStdString());
    return false;
  }
  // Without this the folder would be deleted when dir goes out of scope at the return.
  dir.setAutoRemove(false);
  path_ = Slash(dir.path().toStdString());
  return true;
}

bool StagingFolder::Write(const std::string& name, const std::string& bytes, std::string& error) {
  return WriteNewFile(path_ + name, bytes, error);
}

bool StagingFolder::Flush(std::string& error) { return FlushFileSystemOf(path_, error); }

bool StagingFolder::PlaceFiles(const std::vector<std::pair<std::string, std::string>>& nameAndTarget, bool replace,
                               std::string& error) {
  // The renames made, each as (from, to), to be undone from the last.
  std::vector<std::pair<std::string, std::string>> done;
  // Only moves that succeeded are recorded, and a failed one leaves errno for the caller's
  // message.
  const auto move = [&done](const std::string& from, const std::string& to) {
    if (RenameNoReplace(from.c_str(), to.c_str()) != 0) return false;
    done.push_back({from, to});
    return true;
  };
  int aside = 0;
  for (const auto& [name, target] : nameAndTarget) {
    bool ok = true;
    if (Exists(target)) {
      std::error_code ec;
      if (fs::is_directory(fs::symlink_status(target, ec))) {
        // A folder is never a level file; moving it aside would remove it with this folder.
        error = Said(QT_TRANSLATE_NOOP("StagingFolder", "%1 is a folder; it was not replaced"), target);
        ok = false;
      } else if (!replace) {
        error = Said(QT_TRANSLATE_NOOP("StagingFolder", "%1 already exists; add --force to replace it"), target);
        ok = false;
      } else if (!move(target, path_ + "replaced-" + std::to_string(++aside))) {
        error = Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot move %1 aside: %2"), target, std::strerror(errno));
        ok = false;
      }
    }
    // The check above can be out of date by now, so the rename itself refuses a name taken
    // meanwhile, reported as EEXIST.
    if (ok && !move(path_ + name, target)) {
      error = errno == EEXIST
                  ? Said(QT_TRANSLATE_NOOP("StagingFolder",
                                           "%1 appeared while it was being written; add --force to replace it"),
                         target)
                  : Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot write %1: %2"), target, std::strerror(errno));
      ok = false;
    }
    if (ok) continue;
    // For a replaced file the order matters: the new file first returns to the staging folder,
    // which frees the target name for the old one.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      if (RenameNoReplace(it->second.c_str(), it->first.c_str()) != 0)
        error += Said(QT_TRANSLATE_NOOP("StagingFolder", "; and %1 could not be put back (%2)"), it->second,
                      std::strerror(errno));
    return false;
  }
  return true;
}

bool StagingFolder::PlaceAsFolder(const std::string& target, bool replace, std::string& error) {
  // The trailing slash is cut off so that the path names the folder itself; the filename taken
  // from it further down would otherwise be empty.
  const std::string staged = path_.substr(0, path_.size() - 1);
  if (RenameNoReplace(staged.c_str(), target.c_str()) == 0) {
    path_.clear();  // placed: nothing of ours is left to remove
    return true;
  }
  // Only a name in use, with replace set, goes on to the swap; any other failure ends here with
  // the target untouched.
  if (errno != EEXIST || !replace) {
    error = errno == EEXIST
                ? Said(QT_TRANSLATE_NOOP("StagingFolder", "%1 already exists; add --force to replace it"), target)
                : Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot move the new set to %1: %2"), target,
                       std::strerror(errno));
    return false;
  }
  // The old folder takes the staging folder's place and goes with it.
  if (ExchangePaths(staged.c_str(), target.c_str()) == 0) return true;
  // These two codes are taken to mean that the swap is not supported here, and the separate
  // renames below take over; other errors are final.
  if (errno != EINVAL && errno != ENOSYS) {
    error = Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot replace %1: %2"), target, std::strerror(errno));
    return false;
  }
  // The staging folder's own unique name is part of this one, so two runs in the same parent do
  // not park their old sets under one name.
  const std::string old = parent_ + std::string(kPrefix) + "old-" + fs::path(staged).filename().string();
  if (RenameNoReplace(target.c_str(), old.c_str()) != 0) {
    error = Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot move %1 aside: %2"), target, std::strerror(errno));
    return false;
  }
  // From the rename above until this one succeeds, nothing lies at target. If this fails, the old
  // set is moved back, and path_ still names the staged folder for removal.
  if (RenameNoReplace(staged.c_str(), target.c_str()) != 0) {
    error = Said(QT_TRANSLATE_NOOP("StagingFolder", "Cannot move the new set to %1: %2"), target, std::strerror(errno));
    if (RenameNoReplace(old.c_str(), target.c_str()) != 0)
      error += Said(QT_TRANSLATE_NOOP("StagingFolder", "; the old set is left in %1 (%2)"), old, std::strerror(errno));
    return false;
  }
  // The staged name no longer exists; the destructor must now remove the parked old set.
  path_ = Slash(old);
  return true;
}

}  // namespace munchy::editor
