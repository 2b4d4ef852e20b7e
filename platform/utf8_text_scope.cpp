/*
 * Swaps the calling thread's locale for a UTF-8 one and back, so a scope must end on the thread
 * that began it.
 */
#include "platform/utf8_text_scope.h"

#include <locale.h>

#include <clocale>

namespace munchy::platform {

ScopedUtf8Text::ScopedUtf8Text() {
  locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) utf8 = ::newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(0));
  // utf8_ stays null, so the destructor restores nothing.
  if (utf8 == static_cast<locale_t>(0)) return;
  utf8_ = utf8;
  previous_ = ::uselocale(utf8);
}

ScopedUtf8Text::~ScopedUtf8Text() {
  if (utf8_ == nullptr) return;
  ::uselocale(static_cast<locale_t>(previous_));
  ::freelocale(static_cast<locale_t>(utf8_));
}

}  // namespace munchy::platform
