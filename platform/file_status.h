#pragma once
// What the system says of a file without reading it: whether a save may replace it, and when
// what lies at a path was last changed. Qt-free; used by the editor's save and the set exporter.

#include <ctime>
#include <string>

namespace munchy::platform {

// True when path is a regular file (a link followed) that a save must not replace: its owner's
// write permission is off, or this user may not write it. False for anything else, a missing
// file included.
bool IsReadOnlyFile(const std::string& path);

// When what lies at path was last modified, a symbolic link looked at as it is (not followed);
// 0 when it cannot be looked at.
std::time_t ModifiedTimeNoLink(const std::string& path);

}  // namespace munchy::platform
