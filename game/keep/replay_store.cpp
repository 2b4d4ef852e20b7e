#include "game/keep/replay_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "game/keep/held_lock.h"
#include "game/keep/high_score_book.h"
#include "game/keep/high_score_table.h"
#include "platform/file_io.h"

namespace munchy::game::keep {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEnding = ".replay";
// A temporary file of WriteFileWhole beside NAME: ".NAME.tmp" and eight letters or digits.
constexpr std::string_view kTempMark = ".tmp";
// The most high score tables looked at for the replays they refer to.
constexpr std::size_t kMaxTables = 1000;

std::string Std(const QString& s) { return s.toStdString(); }

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
         c == '_';
}

// Every entry of folder as it lies (a link not followed), at most kMaxFolderEntries of them, the
// call given each one's name and type. Nothing when the folder cannot be read.
template <typename Visit>
void EachEntry(const std::string& folder, Visit visit) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  std::size_t seen = 0;
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (++seen > ReplayStore::kMaxFolderEntries) break;
    std::error_code typeError;
    const fs::file_type type = it->symlink_status(typeError).type();
    if (typeError) continue;
    visit(it->path().filename().string(), type);
  }
}

// The folder's lock, held while it lives when it could be taken.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder)
      : lock_(folder + "/" + QString::fromUtf8(kLockName), ReplayStore::kStaleLockMs, ReplayStore::kLockWaitMs) {}
  bool Held() const { return lock_.Held(); }
  std::string Why() const { return lock_.Why(kLockName); }

 private:
  static constexpr const char* kLockName = "replays.lock";
  HeldLock lock_;
};

}  // namespace

ReplayStore::ReplayStore(QString folder, QString scoresFolder)
    : folder_(std::move(folder)), scoresFolder_(std::move(scoresFolder)) {}

QString ReplayStore::DefaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/replays";
}

std::string ReplayStore::NewName() {
  const QString time = QDateTime::currentDateTimeUtc().toString("yyyy-MM-ddTHH-mm-ss.zzz'Z'");
  // Names made in one millisecond by this copy sort in the order they were made.
  static std::atomic<std::uint32_t> made{0};
  const QString unique = QString::number(QCoreApplication::applicationPid()) + "-" +
                         QString::number(made++ % 1000000).rightJustified(6, '0') + "-" +
                         QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
  return Std(time + "-" + unique) + std::string(kEnding);
}

bool ReplayStore::IsReplayName(const std::string& name) {
  return name.size() > kEnding.size() && name.size() <= HighScoreTable::kMaxReplayNameBytes && name[0] != '.' &&
         name.ends_with(kEnding) && std::all_of(name.begin(), name.end(), IsNameCharacter);
}

bool ReplayStore::Write(const std::string& name, const Replay& replay, std::string& error) const {
  const std::string folder = Std(folder_);
  if (!IsReplayName(name)) {
    error = "\"" + name + "\" is not a replay's name";
    return false;
  }
  const std::string text = FormatReplay(replay);
  // What is kept must read back: a game the form cannot hold is not written at all.
  if (const ReplayRead back = ParseReplay(text); !back.replay) {
    error = "the game cannot be written as a replay: " + back.error;
    return false;
  }
  if (!QDir().mkpath(folder_)) {
    error = "the folder " + folder + " cannot be made";
    return false;
  }
  const FolderLock lock(folder_);
  if (!lock.Held()) {
    error = "nothing can be written in " + folder + ": " + lock.Why();
    return false;
  }
  const std::string path = folder + "/" + name;
  std::error_code ec;
  if (fs::symlink_status(path, ec).type() != fs::file_type::not_found) {
    error = path + " is there already";
    return false;
  }
  if (!platform::WriteFileWhole(path, text, error)) return false;

  // The folder as it is now, with what other copies wrote meanwhile: the newest games and
  // every one a table refers to stay.
  std::vector<std::string> names;
  EachEntry(folder, [&](const std::string& entry, fs::file_type type) {
    if (type == fs::file_type::regular && IsReplayName(entry)) names.push_back(entry);
  });
  if (names.size() <= kKeptGames) return true;
  std::sort(names.begin(), names.end(), std::greater<>());
  const std::set<std::string> scored = NamedByTables(scoresFolder_);
  for (std::size_t i = kKeptGames; i < names.size(); ++i) {
    if (scored.count(names[i])) continue;
    std::error_code removeError;
    const std::string old = folder + "/" + names[i];
    // Removed only as the regular file it was listed as: a link put in its place is left alone.
    if (fs::symlink_status(old, removeError).type() == fs::file_type::regular) fs::remove(old, removeError);
  }
  return true;
}

void ReplayStore::TidyLeftovers(std::vector<std::string>& problems) const {
  const std::string folder = Std(folder_);
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return;
  std::vector<std::string> leftovers;
  EachEntry(folder, [&](const std::string& entry, fs::file_type type) {
    if (type != fs::file_type::regular || entry.size() < 2 || entry[0] != '.') return;
    const std::size_t mark = entry.rfind(kTempMark);
    if (mark == std::string::npos || mark < 1) return;
    if (IsReplayName(entry.substr(1, mark - 1))) leftovers.push_back(entry);
  });
  if (leftovers.empty()) return;
  // A copy of the game writing now holds the lock: its file is not a leftover.
  const FolderLock lock(folder_);
  if (!lock.Held()) {
    problems.push_back("the leftovers in " + folder + " are left for next time: " + lock.Why());
    return;
  }
  for (const std::string& entry : leftovers) {
    const std::string path = folder + "/" + entry;
    std::error_code removeError;
    if (fs::symlink_status(path, removeError).type() != fs::file_type::regular) continue;
    if (!fs::remove(path, removeError) && removeError)
      problems.push_back("the leftover " + path + " cannot be removed: " + removeError.message());
  }
}

std::vector<std::string> ReplayStore::ListNames() const {
  std::vector<std::string> names;
  // Every kind is listed: a link or a folder under a replay's name shows as what it is.
  EachEntry(Std(folder_), [&](const std::string& entry, fs::file_type) {
    if (IsReplayName(entry)) names.push_back(entry);
  });
  std::sort(names.begin(), names.end(), std::greater<>());
  if (names.size() > kMaxListed) names.resize(kMaxListed);
  return names;
}

ReplaySummary ReplayStore::Read(const std::string& name) const {
  ReplaySummary summary;
  summary.name = name;
  summary.path = Std(folder_) + "/" + name;
  std::string bytes, reason;
  if (platform::ReadCappedFileNoLink(summary.path, kReplayMaxBytes, bytes, reason) != platform::FileFault::None) {
    summary.damage = reason;
    return summary;
  }
  ReplayRead read = ParseReplay(bytes);
  if (!read.replay) {
    summary.damage = read.error;
    return summary;
  }
  summary.replay = std::move(*read.replay);
  summary.replay.commands.clear();
  summary.replay.commands.shrink_to_fit();
  return summary;
}

std::string ReplayStore::PathOf(const std::string& name) const {
  if (!IsReplayName(name)) return {};
  const std::string path = Std(folder_) + "/" + name;
  std::error_code ec;
  return fs::symlink_status(path, ec).type() == fs::file_type::regular ? path : std::string();
}

std::set<std::string> ReplayStore::NamedByTables(const QString& scoresFolder) {
  std::set<std::string> named;
  if (scoresFolder.isEmpty()) return named;
  const std::string folder = Std(scoresFolder);
  std::vector<std::string> tables;
  EachEntry(folder, [&](const std::string& entry, fs::file_type type) {
    if (type == fs::file_type::regular && entry.starts_with("highscores") && entry.ends_with(".txt") &&
        tables.size() < kMaxTables)
      tables.push_back(entry);
  });
  for (const std::string& table : tables) {
    std::string bytes, reason;
    if (platform::ReadCappedFileNoLink(folder + "/" + table, static_cast<std::size_t>(HighScoreBook::kMaxFileBytes),
                                       bytes, reason) != platform::FileFault::None)
      continue;
    HighScoreTable read;
    std::string error;
    if (!HighScoreTable::Parse(bytes, read, error)) continue;
    for (const ScoreEntry& e : read.Entries())
      if (!e.replay.empty()) named.insert(e.replay);
  }
  return named;
}

}  // namespace munchy::game::keep
