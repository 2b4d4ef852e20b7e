#include "platform/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdint>
#include <fstream>

namespace munchy::platform {

namespace {

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The pictures of this game are some tens of kilobytes; a huge file is not read into memory.
constexpr std::size_t kLargestPicture = 64 << 20;
constexpr const char* kTooLargePicture = "file is larger than 64 MB, too large for a picture";

bool HeadIsJpeg(std::string_view head) { return head.size() >= 3 && head.substr(0, 3) == "\xFF\xD8\xFF"; }
bool HeadIsBmp(std::string_view head) { return head.size() >= 2 && head.substr(0, 2) == "BM"; }

// The first three bytes of the file at path; opened says whether it could be opened at all.
std::string ReadHead(const std::string& path, bool& opened) {
  std::ifstream in(path, std::ios::binary);
  opened = static_cast<bool>(in);
  char head[3] = {0, 0, 0};
  if (in) in.read(head, sizeof head);
  return std::string(head, opened ? static_cast<size_t>(in.gcount()) : 0);
}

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

// True when a JPEG stops before the end-of-image marker that follows its last scan. The
// decoder would paint the missing part grey and report success. Inside a scan a 0xFF byte is
// always followed by 0x00 or a restart marker, so the last start-of-scan marker (FF DA) and an
// end-of-image marker (FF D9) after it are found by their bytes; a trailer after the end is
// allowed.
bool JpegCutShort(std::string_view b) {
  const size_t scan = b.rfind("\xFF\xDA");
  if (scan == std::string_view::npos) return false;
  return b.find("\xFF\xD9", scan) == std::string_view::npos;
}

}  // namespace

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  const QFileInfo info(ToQString(path));
  return info.exists() && !info.isDir();
}

bool ReadPictureFile(const std::string& path, Bitmap& out, std::string& error) {
  const QFileInfo info(ToQString(path));
  if (path.empty() || !info.exists()) {
    error = "file not found";
    return false;
  }
  if (info.isDir()) {
    error = "a folder, not a picture file";
    return false;
  }
  if (!info.isReadable()) {
    error = "file could not be read";
    return false;
  }
  if (info.size() > static_cast<qint64>(kLargestPicture)) {
    error = kTooLargePicture;
    return false;
  }
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) {
    error = "file could not be read";
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error = "file could not be read";
    return false;
  }
  return DecodePicture(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), out, error);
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
  if (format[0] == 'b' ? BmpCutShort(bytes) : JpegCutShort(bytes)) {
    error = "file is cut short";
    return false;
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

bool IsJpegFile(const std::string& path) {
  if (!FileExists(path)) return false;
  bool opened = false;
  return HeadIsJpeg(ReadHead(path, opened));
}

bool LoadJpegPicture(const std::string& path, Bitmap& out, std::string& error, Links links) {
  if (links == Links::NotFollowed) {
    // Read as it lies, the whole file at once under the same cap as ReadPictureFile's.
    std::string bytes, why;
    switch (ReadCappedFileNoLink(path, kLargestPicture, bytes, why)) {
      case FileFault::None: break;
      case FileFault::Missing: error = "file not found"; return false;
      case FileFault::Folder: error = "a folder, not a picture file"; return false;
      case FileFault::NotAFile: error = why; return false;
      case FileFault::Unreadable: error = "file could not be read"; return false;
      case FileFault::TooLarge: error = kTooLargePicture; return false;
    }
    if (!HeadIsJpeg(bytes)) {
      error = "not a JPEG picture";
      return false;
    }
    return DecodePicture(bytes, out, error);
  }
  // A file that cannot be opened is left to the picture reader, which says why.
  if (FileExists(path)) {
    bool opened = false;
    const std::string head = ReadHead(path, opened);
    if (opened && !HeadIsJpeg(head)) {
      error = "not a JPEG picture";
      return false;
    }
  }
  return ReadPictureFile(path, out, error);
}

}  // namespace munchy::platform
