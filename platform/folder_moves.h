#pragma once
// Moving a folder into place without a moment where neither it nor the one it replaces is
// there: the two renames the level set installer and its tidying make. Qt-free; used by
// levelpack's installer.

namespace munchy::platform {

// Swaps what the two paths name in one step (renameat2 with RENAME_EXCHANGE). 0, or -1 with
// errno set; EINVAL or ENOSYS when the file system or the kernel cannot swap, and the caller
// must do it in steps.
int ExchangePaths(const char* first, const char* second);

// Renames from to to only when nothing is at to (renameat2 with RENAME_NOREPLACE, or, where the
// file system lacks it, a look and a plain rename). 0, or -1 with errno set (EEXIST when
// something is at to).
int RenameNoReplace(const char* from, const char* to);

}  // namespace munchy::platform
