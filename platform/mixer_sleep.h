#pragma once
// MixerSleep: lets the audio device's mixing thread sleep while nothing plays, and wakes it
// for every call into the mixer. The SDL2_mixer device (audio_device.cpp) holds one; it is
// plain standard C++ so that its tests drive it with threads of their own.
//
// The mixing thread calls AfterPass at the end of each pass, holding the mixer's lock. Once
// the stream has stayed silent for the quiet time, with no call in between, the thread sleeps
// right there: the mixer's lock stays taken, so a caller must wake the thread before it calls
// the mixer. A Call does that and keeps the thread awake until the call is over.

#include <condition_variable>
#include <mutex>

namespace munchy::testing {
class MixerSleepProbe;
}

namespace munchy::platform {

class MixerSleep {
 public:
  // quietFrames: how long the stream stays silent, in frames, before the thread sleeps.
  explicit MixerSleep(long quietFrames) : quietFrames_(quietFrames) {}

  // The mixing thread, after a pass of `frames` frames that ended with nothing playing
  // (silent) or with something. Returns at once, or sleeps until a call or Stop comes.
  void AfterPass(long frames, bool silent);

  // A caller's turn at the mixer: the thread is awake from the constructor to the destructor.
  class Call {
   public:
    explicit Call(MixerSleep& sleep) : sleep_(sleep) { sleep_.Begin(); }
    ~Call() { sleep_.End(); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    MixerSleep& sleep_;
  };

  // For closing: the thread is woken and never sleeps again.
  void Stop();

 private:
  // Its tests see whether the thread sleeps through it (tests/support/mixer_sleep_probe.h).
  friend class munchy::testing::MixerSleepProbe;

  void Begin();
  void End();

  const long quietFrames_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  int calls_ = 0;         // calls under way
  bool stirred_ = false;  // a call came since the last pass
  bool stopped_ = false;
  bool sleeping_ = false;
  long quiet_ = 0;  // frames of silence since the last sound or call
};

}  // namespace munchy::platform
