#include "game/replay/replay_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "game/keep/game_folders.h"
#include "game/keep/held_lock.h"
#include "game/keep/high_score_book.h"
#include "game/keep/high_score_table.h"
#include "platform/file_io.h"
#include "platform/hidden_name.h"

namespace munchy::game::replay {

namespace fs = std::filesystem;
using keep::HeldLock;
using keep::HighScoreBook;
using keep::HighScoreTable;
using keep::ScoreEntry;

namespace {

constexpr std::string_view kEnding = ".replay";
// The most high score tables looked at for the replays they refer to.
constexpr std::size_t kMaxTables = 1000;

std::string Std(const QString& s) { return s.toStdString(); }

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllOf(std::string_view text, std::size_t least, std::size_t most, bool (*allowed)(char)) {
  return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), allowed);
}

// What a directory entry is as it lies (a link not followed); none when that cannot be told.
fs::file_type TypeOf(const fs::directory_entry& entry) {
  std::error_code ec;
  const fs::file_type type = entry.symlink_status(ec).type();
  return ec ? fs::file_type::none : type;
}

// Every entry of folder, however many, the call given each one's name and the entry to ask its
// type of: a name is all most entries are looked at for. Nothing when the folder cannot be read.
template <typename Visit>
void EachEntry(const std::string& folder, Visit visit) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) visit(it->path().filename().string(), *it);
}

// The last names in order of those given, at most `most` of them, however many are given: the
// memory of a listing stays within its budget whatever a folder holds.
class LastNames {
 public:
  explicit LastNames(std::size_t most) : most_(most) {}
  void Add(std::string name) {
    ++given_;
    names_.push_back(std::move(name));
    if (names_.size() >= 2 * most_ + 16) Trim();
  }
  std::size_t Given() const { return given_; }
  // The names kept, last first.
  std::vector<std::string> Take() {
    Trim();
    std::sort(names_.begin(), names_.end(), std::greater<>());
    return std::move(names_);
  }

 private:
  void Trim() {
    if (names_.size() <= most_) return;
    std::nth_element(names_.begin(), names_.begin() + static_cast<std::ptrdiff_t>(most_), names_.end(),
                     std::greater<>());
    names_.resize(most_);
  }

  std::size_t most_;
  std::size_t given_ = 0;
  std::vector<std::string> names_;
};

// The first lines of a replay: "Gulpo replay N", "program VERSION", "recorded TIME", each within
// the form's line budget.
constexpr std::size_t kHeadBytes = 3 * (kReplayMaxLineBytes + 1);

// When the replay at path says it was recorded (its third line), as milliseconds since the epoch
// in UTC; none when it cannot be read or does not say.
std::optional<qint64> RecordedTime(const std::string& path) {
  std::string head, reason;
  if (platform::ReadFileStartNoLink(path, kHeadBytes, head, reason) != platform::FileFault::None) return {};
  std::string_view rest(head);
  for (int line = 0; line < 2; ++line) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  constexpr std::string_view kRecorded = "recorded ";
  const std::string_view line = rest.substr(0, rest.find('\n'));
  if (!line.starts_with(kRecorded) || !line.ends_with('Z') || line.size() == rest.size()) return {};
  const QDateTime when = QDateTime::fromString(QString::fromLatin1(line.substr(kRecorded.size())), Qt::ISODate);
  if (!when.isValid()) return {};
  return when.toMSecsSinceEpoch();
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

ReplayStore::ReplayStore(QString folder, QString scoresFolder, const platform::FileWriteCalls& writes)
    : folder_(std::move(folder)), scoresFolder_(std::move(scoresFolder)), writes_(writes) {}

QString ReplayStore::DefaultFolder() { return keep::DataFolder() + "/replays"; }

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

bool ReplayStore::IsOwnName(const std::string& name) {
  if (!IsReplayName(name)) return false;
  std::string_view rest(name);
  rest.remove_suffix(kEnding.size());
  // NewName's time, then "-PID-COUNT-RANDOM", or "-PID-RANDOM" as it was before it counted.
  constexpr std::string_view shape = "0000-00-00T00-00-00.000Z-";
  if (rest.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == '0' ? !IsDigit(rest[i]) : rest[i] != shape[i]) return false;
  rest.remove_prefix(shape.size());
  std::vector<std::string_view> parts;
  for (std::size_t at; (at = rest.find('-')) != std::string_view::npos; rest.remove_prefix(at + 1))
    parts.push_back(rest.substr(0, at));
  parts.push_back(rest);
  if (parts.size() != 2 && parts.size() != 3) return false;
  const auto hex = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); };
  return AllOf(parts.front(), 1, 10, IsDigit) && (parts.size() == 2 || AllOf(parts[1], 6, 6, IsDigit)) &&
         AllOf(parts.back(), 8, 8, hex);
}

bool ReplayStore::Write(const std::string& name, const Replay& replay, std::string& error) const {
  const std::string folder = Std(folder_);
  if (!IsOwnName(name)) {
    error = "\"" + name + "\" is not a name of the replays the game writes";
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
  if (!platform::WriteFileWhole(path, text, error, writes_)) return false;

  // The folder as it is now, with what other copies wrote meanwhile: the newest games and
  // every one a table refers to stay. The rest of the folder is looked at by name only.
  LastNames own(kMaxWeighed);
  EachEntry(folder, [&](const std::string& entry, const fs::directory_entry& e) {
    if (entry != name && IsOwnName(entry) && TypeOf(e) == fs::file_type::regular) own.Add(entry);
  });
  // The game just written takes one of the places.
  if (own.Given() < kKeptGames) return true;
  struct Weighed {
    std::string name;
    bool dated;  // recorded at or before now
    qint64 recorded;
  };
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  std::vector<Weighed> weighed;
  for (std::string& entry : own.Take()) {
    const std::optional<qint64> recorded = RecordedTime(folder + "/" + entry);
    const bool dated = recorded && *recorded <= now;
    weighed.push_back({std::move(entry), dated, dated ? *recorded : 0});
  }
  // Newest first; of one time, or of none, the last name first, as they were taken.
  std::stable_sort(weighed.begin(), weighed.end(), [](const Weighed& a, const Weighed& b) {
    return a.dated != b.dated ? a.dated : a.recorded > b.recorded;
  });
  const std::set<std::string> scored = NamedByTables(scoresFolder_);
  for (std::size_t i = kKeptGames - 1; i < weighed.size(); ++i) {
    if (scored.count(weighed[i].name)) continue;
    std::error_code removeError;
    const std::string old = folder + "/" + weighed[i].name;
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
  EachEntry(folder, [&](const std::string& entry, const fs::directory_entry& e) {
    if (leftovers.size() >= kMaxWeighed) return;
    // WriteFileWhole's new file beside one of the store's own replays.
    const std::optional<std::string> owner = platform::HiddenNameOwner(entry, platform::kWriteTempMark);
    if (!owner || !IsOwnName(*owner)) return;
    if (TypeOf(e) == fs::file_type::regular) leftovers.push_back(entry);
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
  LastNames own(kMaxListed), others(kMaxListed);
  EachEntry(Std(folder_), [&](const std::string& entry, const fs::directory_entry&) {
    if (IsOwnName(entry))
      own.Add(entry);
    else if (IsReplayName(entry))
      others.Add(entry);
  });
  std::vector<std::string> names = own.Take();
  for (std::string& name : others.Take()) {
    if (names.size() >= kMaxListed) break;
    names.push_back(std::move(name));
  }
  return names;
}

ReplaySummary ReplayStore::Read(const std::string& name) const {
  ReplaySummary summary;
  summary.name = name;
  summary.path = Std(folder_) + "/" + name;
  std::string bytes, reason;
  if (platform::ReadCappedFileNoLink(summary.path, kReplayMaxBytes, bytes, reason) != platform::FileFault::None) {
    summary.error = reason;
    return summary;
  }
  ReplayRead read = ParseReplay(bytes);
  if (!read.replay) {
    summary.error = read.error;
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
  EachEntry(folder, [&](const std::string& entry, const fs::directory_entry& e) {
    if (tables.size() < kMaxTables && entry.starts_with("highscores") && entry.ends_with(".txt") &&
        TypeOf(e) == fs::file_type::regular)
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

}  // namespace munchy::game::replay
