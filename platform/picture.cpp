#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <cstdint>

#include "platform/file_io.h"

namespace munchy::platform {

namespace {

bool HeadIsJpeg(std::string_view head) { return head.size() >= 3 && head.substr(0, 3) == "\xFF\xD8\xFF"; }
bool HeadIsBmp(std::string_view head) { return head.size() >= 2 && head.substr(0, 2) == "BM"; }

std::uint32_t Le(std::string_view b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

// True when an uncompressed BMP holds fewer bytes than its header says its pixels take. The
// reader would fill the missing rows itself and report success.
bool BmpCutShort(std::string_view b) {
  if (b.size() < 26) return false;
  const std::uint32_t offset = Le(b, 10, 4);
  const std::uint32_t headerSize = Le(b, 14, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0;
  if (headerSize == 12) {
    width = static_cast<std::int16_t>(Le(b, 18, 2));
    height = static_cast<std::int16_t>(Le(b, 20, 2));
    bits = Le(b, 24, 2);
  } else if (headerSize >= 40) {
    if (b.size() < 34) return true;
    width = static_cast<std::int32_t>(Le(b, 18, 4));
    height = static_cast<std::int32_t>(Le(b, 22, 4));
    bits = Le(b, 28, 2);
    compression = Le(b, 30, 4);
  } else {
    return false;
  }
  // Run-length and embedded formats have no fixed size.
  constexpr std::uint32_t kRgb = 0, kBitFields = 3;
  if ((compression != kRgb && compression != kBitFields) || width <= 0 || bits == 0 || bits > 32) return false;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  const std::int64_t rows = height < 0 ? -height : height;
  return static_cast<std::int64_t>(b.size()) < static_cast<std::int64_t>(offset) + stride * rows;
}

// What walking a JPEG stream's markers finds, before anything is decoded.
enum class JpegWalk {
  Whole,          // an end-of-image marker after the last scan
  CutBeforeScan,  // the bytes stop before any scan: no picture at all
  CutShort,       // the bytes stop after a scan began, before the end-of-image marker
  Damaged,        // a marker no decoder takes: a second start of image, a length under 2
  TooManyScans,   // more than kMostJpegScans scans
  TooLarge,       // a frame of more than kMostPicturePixels pixels
};

unsigned Be16(std::string_view b, size_t at) {
  return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// Walks the markers of a JPEG stream (b begins FF D8) as the decoder meets them, up to the
// end-of-image marker; a trailer after it is never read. A marker is a 0xFF byte (any number of
// them: the extra ones are fill) followed by a byte other than 0x00; anything between one
// segment and the next marker is skipped, which covers a scan's entropy-coded data, where a
// 0xFF byte is always followed by 0x00 (a stuffed byte) or a restart marker. Segments other
// than restarts and TEM carry a two-byte length that counts itself. Each start-of-scan marker
// is counted, and the walk stops at the first scan past the budget. The work is one pass over
// the bytes whatever they hold.
JpegWalk WalkJpeg(std::string_view b) {
  const size_t n = b.size();
  size_t at = 2;
  int scans = 0;
  auto cut = [&] { return scans == 0 ? JpegWalk::CutBeforeScan : JpegWalk::CutShort; };
  for (;;) {
    unsigned char code = 0;
    while (code == 0) {
      at = b.find('\xFF', at);
      if (at == std::string_view::npos) return cut();
      while (at < n && static_cast<unsigned char>(b[at]) == 0xFF) ++at;
      if (at >= n) return cut();
      code = static_cast<unsigned char>(b[at++]);
    }
    constexpr unsigned char kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kTem = 0x01;
    if (code == kEoi) return JpegWalk::Whole;
    if ((code >= 0xD0 && code <= 0xD7) || code == kTem) continue;  // restart markers: no length
    if (code == kSoi) return JpegWalk::Damaged;
    if (n - at < 2) return cut();
    const size_t length = Be16(b, at);
    if (length < 2) return JpegWalk::Damaged;
    if (length > n - at) return cut();
    // A start of frame (C0 to CF but C4, C8 and CC): precision, height, width, components.
    const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
    if (frame && length >= 7) {
      const std::uint64_t pixels = std::uint64_t{Be16(b, at + 3)} * Be16(b, at + 5);
      if (pixels > kMostPicturePixels) return JpegWalk::TooLarge;
    }
    if (code == kSos && ++scans > kMostJpegScans) return JpegWalk::TooManyScans;
    at += length;
  }
}

// Reads the picture file at path whole. It is opened without waiting and must be a regular
// file: a pipe in a level's place would hold the reader up for ever, a device (a link to
// /dev/zero) would never end. With Links::NotFollowed a symbolic link at path is refused too.
// False with a plain reason in error.
bool ReadPictureBytes(const std::string& path, std::string& bytes, std::string& error, Links links = Links::Follow) {
  if (path.empty()) {
    error = "file not found";
    return false;
  }
  // The pictures of this game are some tens of kilobytes; a huge file is not read into memory.
  constexpr std::size_t kLargestPicture = 64 << 20;
  std::string reason;
  const FileFault fault = links == Links::NotFollowed ? ReadCappedFileNoLink(path, kLargestPicture, bytes, reason)
                                                      : ReadCappedFile(path, kLargestPicture, bytes, reason);
  switch (fault) {
    case FileFault::None: return true;
    case FileFault::Missing: error = "file not found"; return false;
    case FileFault::Folder: error = "a folder, not a picture file"; return false;
    case FileFault::NotAFile:
      // The read that follows no link names what it found; the other calls every such file one.
      error = links == Links::NotFollowed ? reason : "not a file but a pipe or a device";
      return false;
    case FileFault::Unreadable: error = "file could not be read"; return false;
    case FileFault::TooLarge: error = "file is larger than 64 MB, too large for a picture"; return false;
  }
  error = "file could not be read";
  return false;
}

}  // namespace

bool ReadPictureFile(const std::string& path, Bitmap& out, std::string& error) {
  std::string bytes;
  return ReadPictureBytes(path, bytes, error) && DecodePicture(bytes, out, error);
}

bool DecodePicture(std::string_view bytes, Bitmap& out, std::string& error) {
  // Named by their first bytes, BMP and JPEG go straight to their decoder instead of every
  // image plugin being loaded to ask whether it knows the picture; nothing else is read.
  const char* format = HeadIsBmp(bytes) ? "bmp" : HeadIsJpeg(bytes) ? "jpeg" : nullptr;
  if (format == nullptr) {
    error = "not a picture this program can read";
    return false;
  }
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoTransform(false);
  if (!reader.canRead()) {
    error = "not a picture this program can read";
    return false;
  }
  if (format[0] == 'b') {
    if (BmpCutShort(bytes)) {
      error = "file is cut short";
      return false;
    }
  } else {
    // Counted before decoding: a progressive picture is decoded once a scan, and a stranger's
    // file can repeat a scan thousands of times in a few kilobytes.
    switch (WalkJpeg(bytes)) {
      case JpegWalk::Whole:
      case JpegWalk::CutBeforeScan:  // the decoder finds no picture and says so
        break;
      case JpegWalk::CutShort: error = "file is cut short"; return false;
      case JpegWalk::Damaged: error = "not a picture this program can read"; return false;
      case JpegWalk::TooManyScans:
        error = "picture is stored in more than " + std::to_string(kMostJpegScans) +
                " scans, more than this program reads";
        return false;
      case JpegWalk::TooLarge:
        error = "picture has more pixels than " + std::to_string(kMostPictureSide) + " x " +
                std::to_string(kMostPictureSide) + ", more than this program reads";
        return false;
    }
  }
  QImage image = reader.read();
  if (image.isNull()) {
    error = "not a picture this program can read";
    return false;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    error = "not enough memory for the picture";
    return false;
  }
  Bitmap loaded(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    Pixel* row = loaded.Row(y);
    for (int x = 0; x < image.width(); ++x) row[x] = static_cast<Pixel>(line[x]) & 0x00FFFFFFu;
  }
  loaded.Transparent = out.Transparent;
  loaded.TransparentColor = out.TransparentColor;
  out = std::move(loaded);
  return true;
}

bool LoadJpegPicture(const std::string& path, Bitmap& out, std::string& error, Links links) {
  std::string bytes;
  if (!ReadPictureBytes(path, bytes, error, links)) return false;
  if (!HeadIsJpeg(bytes)) {
    error = "not a JPEG picture";
    return false;
  }
  return DecodePicture(bytes, out, error);
}

}  // namespace munchy::platform
