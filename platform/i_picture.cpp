#include "platform/i_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace {

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool IsReadableFormat(const QByteArray& format) { return format == "bmp" || format == "jpeg" || format == "jpg"; }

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
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(false);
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
