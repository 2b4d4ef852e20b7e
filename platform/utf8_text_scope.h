#pragma once
// Text conversions in UTF-8 for this thread while a scope lasts, whatever the user's locale (the
// C locale included), so that a library that converts names to "the locale's" encoding gives
// UTF-8. Qt-free; used by levelpack's archive reader around libarchive.

namespace munchy::platform {

class ScopedUtf8Text {
 public:
  // Makes this thread's character type UTF-8 (C.UTF-8) until the scope ends; where the system
  // has no UTF-8 locale at all, the thread keeps the one it had.
  ScopedUtf8Text();
  ScopedUtf8Text(const ScopedUtf8Text&) = delete;
  ScopedUtf8Text& operator=(const ScopedUtf8Text&) = delete;
  ~ScopedUtf8Text();

 private:
  void* utf8_ = nullptr;      // the locale_t made for the scope
  void* previous_ = nullptr;  // the thread's locale_t before it
};

}  // namespace munchy::platform
