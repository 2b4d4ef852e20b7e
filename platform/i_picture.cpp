#include "platform/i_picture.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdint>
#include <fstream>

namespace {

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool IsReadableFormat(const QByteArray& format) { return format == "bmp" || format == "jpeg" || format == "jpg"; }

// The first three bytes of the file at path, or false when it cannot be opened or is shorter.
bool ReadHead(const std::string& path, unsigned char (&head)[3], bool& opened) {
  std::ifstream in(path, std::ios::binary);
  opened = static_cast<bool>(in);
  if (!in) return false;
  in.read(reinterpret_cast<char*>(head), sizeof head);
  return in.gcount() == sizeof head;
}

bool HeadIsJpeg(const unsigned char (&head)[3]) { return head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF; }

// The format a file's first bytes announce: "bmp", "jpeg", or empty for anything else. Named
// up front, the reader goes straight to its decoder instead of loading every image plugin to
// ask each whether it knows the file.
QByteArray FormatByContent(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(3);
  if (head.startsWith("BM")) return "bmp";
  if (head == QByteArray("\xFF\xD8\xFF", 3)) return "jpeg";
  return {};
}

std::uint32_t Le(const QByteArray& b, int at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// True when an uncompressed BMP file holds fewer bytes than its header says its pixels take.
// The reader would fill the missing rows itself and report success.
bool BmpCutShort(const QFileInfo& info) {
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(30);
  if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return false;
  const std::uint32_t offset = Le(head, 10, 4);
  const std::uint32_t headerSize = Le(head, 14, 4);
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0;
  if (headerSize == 12) {
    width = static_cast<std::int16_t>(Le(head, 18, 2));
    height = static_cast<std::int16_t>(Le(head, 20, 2));
    bits = Le(head, 24, 2);
  } else if (headerSize >= 40 && head.size() >= 30) {
    const QByteArray more = file.read(4);
    if (more.size() < 4) return true;
    width = static_cast<std::int32_t>(Le(head, 18, 4));
    height = static_cast<std::int32_t>(Le(head, 22, 4));
    bits = Le(head, 28, 2);
    compression = Le(more, 0, 4);
  } else {
    return false;
  }
  // Run-length and embedded formats have no fixed size.
  constexpr std::uint32_t kRgb = 0, kBitFields = 3;
  if ((compression != kRgb && compression != kBitFields) || width <= 0 || bits == 0 || bits > 32) return false;
  const std::int64_t stride = (width * bits + 31) / 32 * 4;
  const std::int64_t rows = height < 0 ? -height : height;
  return static_cast<std::int64_t>(info.size()) < static_cast<std::int64_t>(offset) + stride * rows;
}

// True when a JPEG file stops before the end-of-image marker that follows its last scan. The
// decoder would paint the missing part grey and report success. Inside a scan a 0xFF byte is
// always followed by 0x00 or a restart marker, so the last start-of-scan marker (FF DA) and an
// end-of-image marker (FF D9) after it are found by their bytes; a trailer after the end is
// allowed.
bool JpegCutShort(const QFileInfo& info) {
  // Pictures of this game are some tens of kilobytes; a huge file is left to the decoder.
  constexpr qint64 kLargestChecked = 64 << 20;
  QFile file(info.filePath());
  if (info.size() > kLargestChecked || !file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  const qsizetype scan = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
  if (scan < 0) return false;
  return bytes.indexOf(QByteArray("\xFF\xD9", 2), scan) < 0;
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
  QImageReader reader(info.filePath());
  if (const QByteArray format = FormatByContent(info.filePath()); !format.isEmpty())
    reader.setFormat(format);
  else
    reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
  if (!reader.canRead() || !IsReadableFormat(reader.format())) {
    error = reader.error() == QImageReader::DeviceError ? "file could not be read"
                                                        : "not a picture this program can read";
    return false;
  }
  if ((reader.format() == "bmp" && BmpCutShort(info)) || (reader.format() != "bmp" && JpegCutShort(info))) {
    error = "file is cut short";
    return false;
  }
  QImage image = reader.read();
  if (image.isNull()) {
    switch (reader.error()) {
      case QImageReader::DeviceError:
        error = "file could not be read";
        break;
      case QImageReader::FileNotFoundError:
        error = "file not found";
        break;
      default:
        error = "not a picture this program can read";
        break;
    }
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
  unsigned char head[3] = {0, 0, 0};
  bool opened = false;
  return ReadHead(path, head, opened) && HeadIsJpeg(head);
}

bool LoadJpegPicture(const std::string& path, Bitmap& out, std::string& error) {
  // A file that cannot be opened is left to the picture reader, which says why.
  if (FileExists(path)) {
    unsigned char head[3] = {0, 0, 0};
    bool opened = false;
    const bool whole = ReadHead(path, head, opened);
    if (opened && (!whole || !HeadIsJpeg(head))) {
      error = "not a JPEG picture";
      return false;
    }
  }
  return ReadPictureFile(path, out, error);
}
