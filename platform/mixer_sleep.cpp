#include "platform/mixer_sleep.h"

#include <utility>

namespace munchy::platform {

void MixerSleep::AfterPass(long frames, bool silent) {
  std::unique_lock lock(mutex_);
  // A call since the last pass may have started a sound that this pass mixed whole: the
  // silence is counted again from here.
  if (stopped_ || calls_ > 0 || std::exchange(stirred_, false) || !silent) {
    quiet_ = 0;
    return;
  }
  quiet_ += frames;
  if (quiet_ < quietFrames_) return;
  sleeping_ = true;
  wake_.wait(lock, [this] { return stopped_ || calls_ > 0; });
  sleeping_ = false;
  quiet_ = 0;
}

void MixerSleep::Begin() {
  {
    std::lock_guard lock(mutex_);
    ++calls_;
    stirred_ = true;
  }
  wake_.notify_all();
}

void MixerSleep::End() {
  std::lock_guard lock(mutex_);
  --calls_;
}

void MixerSleep::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  wake_.notify_all();
}

}  // namespace munchy::platform
