#pragma once
// ReplayCatalogue: the replays of a ReplayStore read on a thread of its own, newest first, and
// handed to the GUI thread by queued call one at a time, so that a folder of large or damaged
// files never holds the window up. The Replays dialog owns one.

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/replay/replay_store.h"

class QThread;

namespace munchy::game::replay {

class ReplayCatalogue : public QObject {
  Q_OBJECT
 public:
  // store must outlive the catalogue.
  explicit ReplayCatalogue(const ReplayStore& store, QObject* parent = nullptr);
  // Stops the thread: the replay it is reading is finished first (a read is bounded by
  // kReplayMaxBytes), nothing more is read and nothing more delivered.
  ~ReplayCatalogue() override;
  ReplayCatalogue(const ReplayCatalogue&) = delete;
  ReplayCatalogue& operator=(const ReplayCatalogue&) = delete;

  // Reads the folder afresh, in place of whatever was asked before: Listed with the names, then
  // Found for each replay in their order. What an earlier listing had not delivered never is.
  void List();
  // Stops the listing; nothing more is delivered.
  void Stop();

 signals:
  // On the GUI thread: the replays' file names, newest first (ReplayStore::ListNames).
  void Listed(const std::vector<std::string>& names);
  // On the GUI thread: the replay of row (from 0 in the names listed), read or damaged.
  void Found(int row, const ReplaySummary& summary);

 private:
  void Work(std::uint64_t round);

  const ReplayStore& store_;
  std::unique_ptr<QThread> thread_;
  std::atomic<std::uint64_t> round_{0};
};

}  // namespace munchy::game::replay
