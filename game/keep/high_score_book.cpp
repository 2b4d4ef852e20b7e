/*
 * Keeps a high score table in step with a text file that several running copies of the game may
 * share. Showing the table and recording a score both go through Refresh, which has Read check and
 * parse the file, then merges its entries into table_. Record does this under the lock file, adds
 * the new entry, moves a broken file aside and replaces the file whole. TakeTrouble and Record
 * share broken_ and reported_, so whichever tells of a broken file first keeps the other from
 * repeating it.
 */
#include "game/keep/high_score_book.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

#include "game/keep/game_folders.h"
#include "game/keep/held_lock.h"
#include "level/printable.h"
#include "platform/user_name.h"

namespace munchy::game::keep {

namespace {

// The most backups of broken files kept beside the table: past them a score is not saved.
constexpr int kMaxBackups = 999;

std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

HighScoreBook::HighScoreBook(QString path) : path_(std::move(path)) {}

QString HighScoreBook::DefaultPath() { return DataFolder() + "/highscores.txt"; }

QString HighScoreBook::PathForSet(const QString& gulpoPath, const std::string& key) {
  if (key.empty()) return gulpoPath;
  static const char kHex[] = "0123456789ABCDEF";
  std::string name = "highscores-";
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' ||
        c == '_' || c == '.') {
      name += c;
    } else {
      // The percent sign is not among the bytes kept as they are, so it is escaped too and two
      // keys cannot meet in one name. A space, 0x20, becomes "%20": "My Set" gives
      // highscores-My%20Set.txt.
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 15];
    }
  }
  return QFileInfo(gulpoPath).absolutePath() + "/" + QString::fromStdString(name) + ".txt";
}

QString HighScoreBook::NextBackupPath() const {
  for (int n = 1; n <= kMaxBackups; ++n) {
    const QString name = n == 1 ? path_ + ".bak" : path_ + ".bak-" + QString::number(n);
    const QFileInfo info(name);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well and
    // such a name counts as taken.
    if (!info.exists() && !info.isSymLink()) return name;
  }
  return {};
}

HighScoreBook::FileState HighScoreBook::Read(HighScoreTable& disk, std::string& why,
                                             std::vector<std::string>& said) const {
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return FileState::Missing;  // no games recorded yet
  // Only a plain file is opened: a link is not followed, and a pipe would wait for a writer.
  if (info.isSymLink()) {
    why = "it is a symbolic link, not a plain file";
    return FileState::Broken;
  }
  if (info.isDir()) {
    why = "it is a folder, not a file";
    return FileState::Broken;
  }
  if (!info.isFile()) {
    why = "it is not a plain file";
    return FileState::Broken;
  }
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    why = "it cannot be read (" + Std(file.errorString()) + ")";
    return FileState::Broken;
  }
  if (file.size() > kMaxFileBytes) {
    why = "it is too large to be a high scores file";
    return FileState::Broken;
  }
  // Asks for one byte past the limit, 65537 in all, so that a file which grew after the size check
  // shows itself instead of being cut silently.
  const QByteArray bytes = file.read(kMaxFileBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    why = "it cannot be read (" + Std(file.errorString()) + ")";
    return FileState::Broken;
  }
  if (bytes.size() > kMaxFileBytes) {  // it grew since it was measured
    why = "it is too large to be a high scores file";
    return FileState::Broken;
  }
  if (!HighScoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), disk, why,
                             &said))
    return FileState::Broken;
  return FileState::Good;
}

HighScoreBook::FileState HighScoreBook::Refresh(HighScoreTable& disk) {
  loaded_ = true;
  std::string why;
  std::vector<std::string> said;
  const FileState state = Read(disk, why, said);
  // The file is read again on each call, so said_ holds back the lines already printed.
  for (const std::string& line : said)
    if (said_.insert(line).second)
      std::fprintf(stderr, "Munchy: %s: %s.\n", level::EscapeControls(Std(path_)).c_str(), line.c_str());
  broken_ = state == FileState::Broken;
  if (broken_) {
    error_ = std::move(why);
  } else {
    reported_ = false;  // a file that breaks later is told of again
    // Merging, rather than replacing, keeps entries of this run that never reached the file, as
    // after a failed save. A missing file comes here with disk empty.
    table_.Merge(disk);
  }
  return state;
}

const HighScoreTable& HighScoreBook::Table() {
  HighScoreTable disk;
  Refresh(disk);
  return table_;
}

std::string HighScoreBook::TakeTrouble() {
  HighScoreTable disk;
  Refresh(disk);
  if (!broken_ || reported_) return {};
  reported_ = true;
  const QString bak = NextBackupPath();
  return "The high scores file " + Std(path_) + " cannot be used: " + error_ +
         ".\n\nIt is kept as it is. Your next score starts a fresh table, and the old file is then kept as " +
         Std(bak.isEmpty() ? path_ + ".bak" : bak) + ".";
}

bool HighScoreBook::Record(const ScoreEntry& entry, int& row, std::string& message) {
  message.clear();
  std::string& error = message;
  const QString dir = QFileInfo(path_).absolutePath();
  // Whatever happens to the file, the game is in the table in hand.
  auto keepInHand = [&] {
    // Without an earlier reading the entry would be ranked against an empty table and get row 0
    // whatever the file holds.
    if (!loaded_) {
      HighScoreTable disk;
      Refresh(disk);
    }
    row = table_.Add(entry);
  };
  if (!QDir().mkpath(dir)) {
    keepInHand();
    error = "Your score cannot be saved: the folder " + Std(dir) + " cannot be made.";
    return false;
  }
  // Another copy of the game writes the same file: one at a time, each over what the one
  // before wrote.
  const HeldLock lock(path_ + ".lock", kStaleLockMs, kLockWaitMs);
  // The lock lives until Record returns, so other copies see the reading, the merge and the commit
  // below as one step.
  if (!lock.Held()) {
    keepInHand();
    error = "Your score cannot be saved in " + Std(path_) + ": " + lock.Why(Std(path_) + ".lock") + ".";
    return false;
  }
  HighScoreTable disk;
  const FileState state = Refresh(disk);
  row = table_.Add(entry);
  if (state == FileState::Broken) {
    // The broken file's bytes stay, under a name of their own, before anything replaces them.
    const std::string told = reported_ ? ""
                                       : "The high scores file " + Std(path_) + " cannot be used: " + error_ + ".\n\n";
    reported_ = true;
    const QString bak = NextBackupPath();
    if (bak.isEmpty()) {
      error = told + "Your score cannot be saved: " + std::to_string(kMaxBackups) + " older copies of " + Std(path_) +
              " are in the way of keeping this one.";
      return false;
    }
    if (!QFile::rename(path_, bak)) {
      error = told + "Your score cannot be saved: the old file cannot be moved to " + Std(bak) +
              ", so it stays as it is.";
      return false;
    }
    // The path is free now, so both flags start over and a file that breaks later is reported
    // anew.
    broken_ = false;
    reported_ = false;
    if (!told.empty())
      message = told + "It is kept as " + Std(bak) + ", and a fresh table starts with this game's score.";
  } else if (table_.Entries() == disk.Entries()) {
    // Happens when the score misses a full table and the file lacks nothing held in memory;
    // entries left from a failed save make the two differ and are written below.
    return true;  // the file holds the table already
  }
  // QSaveFile writes to a temporary file that commit() renames over path_, so a failed write
  // leaves the old table in place.
  QSaveFile file(path_);
  const std::string text = table_.Serialise();
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  if (!written) file.cancelWriting();
  if (!written || !file.commit()) {
    if (!message.empty()) message += "\n\n";
    message += "Your score cannot be saved in " + Std(path_) + ": " + Std(file.errorString()) + ".";
    return false;
  }
  return true;
}

std::string PlayerLoginName() {
  if (std::string name = platform::LoginName(); !name.empty()) return name;
  if (const char* user = std::getenv("USER"); user && user[0] != '\0') return user;
  return "player";
}

// The fixed-width, zero-padded form makes string order the order in time, which the table relies
// on to put the older of equal scores first.
std::string NowForScores() { return Std(QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz")); }

}  // namespace munchy::game::keep
