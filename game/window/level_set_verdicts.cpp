/*
 * A worker thread checks levels one at a time and posts each set's verdict to the thread this
 * object lives in. Check and Drop both raise the round number under the mutex, and a job or
 * delivery from an older round is discarded. Single levels' verdicts outlast the rounds in a map
 * that needs no lock, as the worker alone uses it.
 */
#include "game/window/level_set_verdicts.h"

#include <QThread>
#include <system_error>
#include <utility>

#include "game/rules/level_sets.h"
#include "game/window/level_check_seam.h"
#include "level/level_file.h"

namespace munchy::game::ui {

namespace fs = std::filesystem;

const LevelCheckCalls kRealLevelCheckCalls = {LevelTrouble};

LevelSetVerdicts::LevelSetVerdicts(const LevelCheckCalls& calls, QObject* parent) : QObject(parent), calls_(calls) {
  // Started in the body because Work uses the mutex, queue and map, which are declared after
  // thread_ and exist only by now.
  thread_.reset(QThread::create([this] { Work(); }));
  thread_->setObjectName("level set checks");
  thread_->start();
}

LevelSetVerdicts::~LevelSetVerdicts() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so that the worker cannot test its wait condition, miss this and then
    // sleep through the wake.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_->wait();
}

void LevelSetVerdicts::Check(std::vector<Ask> sets) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::uint64_t round = ++round_;
    jobs_.clear();
    for (Ask& set : sets) jobs_.push_back({round, std::move(set)});
  }
  wake_.notify_all();
}

void LevelSetVerdicts::Drop() {
  const std::lock_guard<std::mutex> lock(mutex_);
  ++round_;
  jobs_.clear();
}

LevelSetVerdicts::Stamp LevelSetVerdicts::StampOf(const std::string& path) {
  Stamp stamp;
  std::error_code sizeError, timeError;
  stamp.size = fs::file_size(path, sizeError);
  stamp.time = fs::last_write_time(path, timeError);
  stamp.read = !sizeError && !timeError;
  return stamp;
}

std::string LevelSetVerdicts::LevelVerdict(const std::string& dir, int n) {
  const std::string base = level::LevelBase(dir, n);
  // The files' stamps are taken before they are read: a file that changes while it is read
  // has another stamp when the set is listed again, and is read again then.
  const Stamp picture = StampOf(base + ".jpg");
  const Stamp data = StampOf(base + ".dat");
  const auto found = kept_.find(base);
  // A file whose stamp could not be read never matches, so its level is checked afresh each time.
  if (found != kept_.end() && picture.read && data.read && found->second.picture == picture &&
      found->second.data == data)
    return found->second.error;
  std::string trouble = calls_.check(dir, n);
  kept_[base] = Kept{picture, data, trouble};
  return trouble;
}

void LevelSetVerdicts::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    std::string trouble;
    bool abandoned = false;
    // The first fault ends the set: with trouble in level 3 of 10, levels 4 to 10 are not checked.
    for (int n = 1; n <= job.set.levels && trouble.empty(); ++n) {
      if (stopping_ || job.round != round_) {
        abandoned = true;
        break;
      }
      trouble = LevelVerdict(job.set.dir, n);
    }
    if (abandoned) continue;
    const QString dir = QString::fromStdString(job.set.dir);
    const QString said = QString::fromStdString(trouble);
    QMetaObject::invokeMethod(
        this, [this, round = job.round, dir, said] { Deliver(round, dir, said); }, Qt::QueuedConnection);
  }
}

void LevelSetVerdicts::Deliver(std::uint64_t round, const QString& dir, const QString& trouble) {
  // Check or Drop may have run while this call was queued.
  if (round != round_) return;
  emit Found(dir, trouble);
}

}  // namespace munchy::game::ui
