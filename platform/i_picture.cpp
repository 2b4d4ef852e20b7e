/*
 * Decodes a BMP or JPEG file into a Bitmap of 0x00RRGGBB pixels and reports failure as a short
 * text in error. ReadPictureFile does the decoding through Qt. LoadJpegPicture checks the opening
 * bytes first and then hands over to it, while IsJpegFile makes that check alone. Pixels go into a
 * local Bitmap first, so a failed read leaves the caller's picture as it was.
 */
#include "platform/i_picture.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>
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
  // A two-byte file gives a gcount of 2 and so false, but opened stays true, which tells it from a
  // file that would not open.
  return in.gcount() == sizeof head;
}

bool HeadIsJpeg(const unsigned char (&head)[3]) { return head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF; }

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
  // The content decides, not the extension, so a JPEG named .bmp still loads.
  reader.setDecideFormatFromContent(true);
  // Pixels stay as stored: an orientation tag in the file does not turn the picture.
  reader.setAutoTransform(false);
  // Qt may be able to read more formats, such as PNG; those are turned down here.
  if (!reader.canRead() || !IsReadableFormat(reader.format())) {
    error = reader.error() == QImageReader::DeviceError ? "file could not be read"
                                                        : "not a picture this program can read";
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
  // With 32 bits a pixel, the loop below can read each line as QRgb, whatever depth the file had.
  image = image.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    error = "not enough memory for the picture";
    return false;
  }
  Bitmap loaded(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    Pixel* row = loaded.Row(y);
    // RGB32 keeps 0xFF in the top byte: 0xFF102030 becomes 0x00102030.
    for (int x = 0; x < image.width(); ++x) row[x] = static_cast<Pixel>(line[x]) & 0x00FFFFFFu;
  }
  // The transparency settings come from the caller's bitmap, not the file, so carry them over
  // before out is replaced.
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
