#pragma once
// LevelSetVerdicts: whether each level set's levels check clean, worked out on a thread of its
// own and handed to the GUI thread by queued call, one set at a time. Each level's verdict is
// kept with the size and modification time of its picture and data file, so a set listed again
// is answered from what was kept unless a file changed. The Level Set dialog owns one.

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/window/level_check_seam.h"

class QThread;

namespace munchy::game::ui {

class LevelSetVerdicts : public QObject {
  Q_OBJECT
 public:
  // A set to check: its folder with the trailing "/" and its levels, 1 to levels.
  struct Ask {
    std::string dir;
    int levels = 0;
  };

  // Each level is checked with calls (game/window/level_check_seam.h).
  explicit LevelSetVerdicts(const LevelCheckCalls& calls = kRealLevelCheckCalls, QObject* parent = nullptr);
  // Stops the thread: the level it is checking is finished first (a picture's decoding is
  // bounded by the picture budget), nothing more is started and nothing more delivered.
  ~LevelSetVerdicts() override;
  LevelSetVerdicts(const LevelSetVerdicts&) = delete;
  LevelSetVerdicts& operator=(const LevelSetVerdicts&) = delete;

  // Checks these sets, in this order, in place of whatever was asked before: a verdict of an
  // earlier request that has not been delivered yet never is.
  void Check(std::vector<Ask> sets);
  // Drops every set not yet delivered; what was learnt of their levels so far is kept.
  void Drop();

 signals:
  // The verdict of the set in dir, on the GUI thread: trouble empty when every level loads as
  // the game loads it and the checker finds no error; else the first fault, from "level N: ".
  void Found(const QString& dir, const QString& trouble);

 private:
  // A file's size and modification time, as its verdict was worked out from.
  struct Stamp {
    bool read = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const Stamp&) const = default;
  };
  struct Kept {
    Stamp picture, data;
    std::string error;
  };
  struct Job {
    std::uint64_t round = 0;
    Ask set;
  };

  static Stamp StampOf(const std::string& path);
  void Work();
  // The trouble of level n, from what was kept when its files are as they were.
  std::string LevelVerdict(const std::string& dir, int n);
  void Deliver(std::uint64_t round, const QString& dir, const QString& trouble);

  const LevelCheckCalls calls_;  // before the thread, which reads it
  std::unique_ptr<QThread> thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // under mutex_
  // Set under mutex_, read by the worker between levels too.
  std::atomic<std::uint64_t> round_{0};
  std::atomic<bool> stopping_{false};
  // Touched by the worker thread only: the verdict of each level, by its files' base path.
  std::map<std::string, Kept> kept_;
};

}  // namespace munchy::game::ui
