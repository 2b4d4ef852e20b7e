#pragma once
// Renaming a file without ever replacing another, and making a folder: the two calls of the
// editor's renumbering of a level set (editor/document/set_files). Qt-free.

namespace munchy::platform {

// Renames from to to only when nothing is at to: renameat2 with RENAME_NOREPLACE, or, where the
// file system lacks it, a hard link (which refuses an existing name) and the removal of the old
// name, so that no moment lets another file at to be replaced. For files, not folders. 0, or -1
// with errno set (EEXIST when something is at to).
int RenameFileNoReplace(const char* from, const char* to);

// Makes the folder path (permissions 0777 less the umask). 0, or -1 with errno set (EEXIST when
// something is there).
int MakeFolder(const char* path);

}  // namespace munchy::platform
