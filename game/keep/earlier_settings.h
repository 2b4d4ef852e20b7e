#pragma once
// TakeEarlierSettings: a player's settings carried over from the file an earlier version of the
// game kept them in (game_folders.h), so that nothing chosen is lost now that the file lives
// elsewhere. The game's entry calls it once, before it reads any setting (QtCore only).

#include <QString>
#include <cstddef>
#include <string>

#include "platform/file_write_seam.h"

namespace munchy::game::keep {

// The largest earlier settings file taken (the game's own is well under a kilobyte).
inline constexpr std::size_t kEarlierSettingsCap = 64 * 1024;

// When nothing lies at `now` (not even a link) and a regular file lies at `earlier`, copies that
// file's bytes to `now`, whole or not at all, making the folder it goes in; `earlier` is left as
// it is. A link at `earlier` is not followed; a file that cannot be read, is not a regular file
// or is larger than kEarlierSettingsCap is not taken, nor is one that cannot be written at `now`,
// and the game then starts from its defaults. A file at `now` is never replaced, not even one
// another copy of the game made while this one copied. Returns the line to say on the standard
// error stream, its paths escaped: that the settings were taken, or why not; "" when there was
// nothing to take. The copy is written through calls (platform/file_write_seam.h).
std::string TakeEarlierSettings(const QString& earlier, const QString& now,
                                const platform::FileWriteCalls& calls = platform::kRealFileWriteCalls);

}  // namespace munchy::game::keep
