#pragma once
// Picture loading: BMP and JPEG files into 32-bit bitmaps, with an error a caller can show, and
// JPEG-only loading for level pictures. Used by the game's start-up, level loading and dialogs,
// by the editor, and by the level set installer for the pictures in a stranger's archive.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/file_io.h"

namespace munchy::platform {

// The budget of a JPEG's decoding, counted in its markers before anything is decoded. A
// progressive JPEG is decoded once a scan over the whole picture, so its cost grows with the
// number of scans: libjpeg's own progressive script writes 10 (6 for greys), and encoders that
// tune their scripts stay near that. 64 leaves room for any script an encoder writes while a
// picture that repeats a scan thousands of times is refused in one pass over its bytes.
inline constexpr int kMostJpegScans = 64;
// The largest JPEG frame read, in pixels: 2048 x 2048, thirteen times the 640 x 492 of the
// largest picture this program has. Each scan costs in proportion to the frame: a 2048 x 2048
// picture of 64 scans took about half a second of one core (picture_scan_bench).
inline constexpr int kMostPictureSide = 2048;
inline constexpr std::uint64_t kMostPicturePixels = std::uint64_t{kMostPictureSide} * kMostPictureSide;

// Reads path into out, which takes the picture's size; alpha is dropped. On failure returns
// false, leaves out as it was and puts a plain-words reason in error ("file not found", ...).
// Only a regular file is read, opened without waiting: a pipe or a device in its place (or a
// link to one) gives "not a file but a pipe or a device" at once.
bool ReadPictureFile(const std::string& path, Bitmap& out, std::string& error);

// Reads a JPEG picture into out, as ReadPictureFile does, but refuses any other kind of
// picture: a readable file that does not begin as a JPEG stream gives "not a JPEG picture".
// Missing, unreadable and damaged files give ReadPictureFile's reasons. out is untouched on
// failure. With Links::NotFollowed (a level's picture in a set's folder) a symbolic link at path
// is refused with "a symbolic link, not followed", and a pipe or a device with "not a regular
// file", without waiting on it.
bool LoadJpegPicture(const std::string& path, Bitmap& out, std::string& error, Links links = Links::Follow);

// Decodes the bytes of a BMP or JPEG picture into out, as ReadPictureFile does with a file's
// bytes (which it reads and hands here). On failure returns false, leaves out as it was and
// says why in error ("not a picture this program can read", "file is cut short", a JPEG over
// the budgets above: "picture is stored in more than 64 scans, ...").
bool DecodePicture(std::string_view bytes, Bitmap& out, std::string& error);

}  // namespace munchy::platform
