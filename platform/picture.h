#pragma once
// Picture loading: BMP and JPEG files into 32-bit bitmaps, with an error a caller can show, and
// JPEG-only loading for level pictures. Used by the game's start-up, level loading and dialogs,
// and by the editor.

#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/file_io.h"

namespace munchy::platform {

// Reads path into out, which takes the picture's size; alpha is dropped. On failure returns
// false, leaves out as it was and puts a plain-words reason in error ("file not found", ...).
bool ReadPictureFile(const std::string& path, Bitmap& out, std::string& error);

// True when the file at path can be read and begins as a JPEG stream does (bytes FF D8 FF),
// whatever its name says.
bool IsJpegFile(const std::string& path);

// Reads a JPEG picture into out, as ReadPictureFile does, but refuses any other kind of
// picture: a readable file that does not begin as a JPEG stream gives "not a JPEG picture".
// Missing, unreadable and damaged files give ReadPictureFile's reasons. out is untouched on
// failure. With Links::NotFollowed (a level's picture in a set's folder) a symbolic link at path
// is refused with "a symbolic link, not followed", and a pipe or a device with "not a regular
// file", without waiting on it.
bool LoadJpegPicture(const std::string& path, Bitmap& out, std::string& error, Links links = Links::Follow);

// Decodes the bytes of a BMP or JPEG picture into out, as ReadPictureFile does with a file's
// bytes (which it reads and hands here). On failure returns false, leaves out as it was and
// says why in error ("not a picture this program can read", ...).
bool DecodePicture(std::string_view bytes, Bitmap& out, std::string& error);

// True when a file (not a directory) exists at path.
bool FileExists(const std::string& path);

}  // namespace munchy::platform
