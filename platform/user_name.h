#pragma once
// The name of the account the program runs under, as the system's password database has it.
// Qt-free; used by the high score book for the name a new score is recorded under.

#include <string>

namespace munchy::platform {

// The login name of the effective user (getpwuid_r); "" when the database has no name for it.
std::string LoginName();

}  // namespace munchy::platform
