#include "game/keep/high_score_book.h"

#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdlib>
#include <vector>

namespace munchy::game::keep {

namespace {

// Ten lines of a few dozen bytes: anything far larger is not ours.
constexpr qint64 kMaxFileBytes = 64 * 1024;

std::string Std(const QString& s) { return s.toStdString(); }

}  // namespace

HighScoreBook::HighScoreBook(QString path) : path_(std::move(path)) {}

QString HighScoreBook::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/highscores.txt";
}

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
      name += '%';
      name += kHex[byte >> 4];
      name += kHex[byte & 15];
    }
  }
  return QFileInfo(gulpoPath).absolutePath() + "/" + QString::fromStdString(name) + ".txt";
}

const HighScoreTable& HighScoreBook::Table() {
  if (!loaded_) Load();
  return table_;
}

void HighScoreBook::Load() {
  loaded_ = true;
  const QFileInfo info(path_);
  if (!info.exists() && !info.isSymLink()) return;  // no games recorded yet
  std::string reason;
  QFile file(path_);
  if (info.isDir()) {
    reason = "it is a folder, not a file";
  } else if (!file.open(QIODevice::ReadOnly)) {
    reason = "it cannot be read (" + Std(file.errorString()) + ")";
  } else if (file.size() > kMaxFileBytes) {
    reason = "it is too large to be a high scores file";
  } else {
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
      reason = "it cannot be read (" + Std(file.errorString()) + ")";
    } else if (HighScoreTable::Parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                     table_, reason)) {
      return;
    }
  }
  broken_ = true;
  reason_ = std::move(reason);
}

std::string HighScoreBook::TakeTrouble() {
  if (!loaded_) Load();
  if (!broken_ || reported_) return {};
  reported_ = true;
  return "The high scores file " + Std(path_) + " cannot be used: " + reason_ +
         ".\n\nIt is kept as it is. Your next score starts a fresh table, and the old file is then kept as " +
         Std(path_) + ".bak.";
}

bool HighScoreBook::Record(const ScoreEntry& entry, int& row, std::string& message) {
  if (!loaded_) Load();
  message.clear();
  std::string& error = message;
  row = table_.Add(entry);
  if (row < 0 && !broken_) return true;  // nothing changed
  const QString dir = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(dir)) {
    error = "Your score cannot be saved: the folder " + Std(dir) + " cannot be made.";
    return false;
  }
  if (broken_) {
    // The broken file's bytes stay, under a name of their own, before anything replaces them.
    const QString bak = path_ + ".bak";
    const std::string told = reported_ ? "" : "The high scores file " + Std(path_) + " cannot be used: " + reason_ + ".\n\n";
    reported_ = true;
    if (QFileInfo::exists(bak) && !QFile::remove(bak)) {
      error = told + "Your score cannot be saved: " + Std(bak) + " is in the way of keeping the old file.";
      return false;
    }
    if (!QFile::rename(path_, bak)) {
      error = told + "Your score cannot be saved: the old file cannot be moved to " + Std(bak) +
              ", so it stays as it is.";
      return false;
    }
    broken_ = false;
    if (!told.empty()) message = told + "It is kept as " + Std(bak) + ", and a fresh table starts with this game's score.";
  }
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
  std::vector<char> buffer(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      found->pw_name[0] != '\0')
    return found->pw_name;
  if (const char* user = std::getenv("USER"); user && user[0] != '\0') return user;
  return "player";
}

std::string NowForScores() { return Std(QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz")); }

}  // namespace munchy::game::keep
