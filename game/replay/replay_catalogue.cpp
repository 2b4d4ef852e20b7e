/*
 * Reads the replays on a worker thread and passes results back by queued calls, with round_ as the
 * cancel mark. Stop raises it, so the worker quits before its next read and calls still waiting in
 * the queue emit nothing.
 */
#include "game/replay/replay_catalogue.h"

#include <QThread>
#include <utility>

namespace munchy::game::replay {

ReplayCatalogue::ReplayCatalogue(const ReplayStore& store, QObject* parent) : QObject(parent), store_(store) {}

ReplayCatalogue::~ReplayCatalogue() { Stop(); }

void ReplayCatalogue::Stop() {
  // Raised before the wait, which would otherwise last until the whole folder was read.
  ++round_;
  if (thread_) {
    thread_->wait();
    thread_.reset();
  }
}

void ReplayCatalogue::List() {
  Stop();
  const std::uint64_t round = round_;
  thread_.reset(QThread::create([this, round] { Work(round); }));
  thread_->setObjectName("replay list");
  thread_->start();
}

void ReplayCatalogue::Work(std::uint64_t round) {
  std::vector<std::string> names = store_.ListNames();
  // The call gets its own copy of names, since the loop below still reads them.
  QMetaObject::invokeMethod(
      this,
      [this, round, names] {
        if (round == round_) emit Listed(names);
      },
      Qt::QueuedConnection);
  for (std::size_t row = 0; row < names.size(); ++row) {
    if (round != round_) return;
    ReplaySummary summary = store_.Read(names[row]);
    QMetaObject::invokeMethod(
        this,
        [this, round, row, summary = std::move(summary)] {
          if (round == round_) emit Found(static_cast<int>(row), summary);
        },
        Qt::QueuedConnection);
  }
}

}  // namespace munchy::game::replay
