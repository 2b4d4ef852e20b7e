#pragma once
// Progressive JPEG pictures made in the tests, and the scan bomb a stranger can make of one: its
// last scan repeated many times before the end-of-image marker, a picture every decoder still
// reads, once a scan. Used by the picture tests, the set contents tests and the picture
// benchmark.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <string>

namespace munchy::testing {

// A w x h picture with some detail in it (stripes and a gradient), so that every scan of a
// progressive encoding has data to carry.
inline QImage DetailedPicture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7) & 0xFF, (y * 5) & 0xFF, ((x ^ y) * 3) & 0xFF));
  return image;
}

// The picture as a JPEG, progressive or baseline.
inline std::string EncodeJpeg(const QImage& image, bool progressive, int quality = 90) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) return {};
  return bytes.toStdString();
}

// How many start-of-scan markers (FF DA) the stream holds before its end. Inside a scan's
// data a 0xFF byte is always followed by 0x00 or a restart marker, so the bytes FF DA are
// always a marker; enough for pictures the tests made themselves.
inline int CountScanMarkers(const std::string& jpeg) {
  int scans = 0;
  for (size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos; at = jpeg.find("\xFF\xDA", at + 2)) ++scans;
  return scans;
}

// The JPEG with its last scan (its marker, header and data) repeated `extra` more times before
// the end-of-image marker. Empty when the bytes do not end in a scan and FF D9.
inline std::string RepeatLastScan(const std::string& jpeg, int extra) {
  const size_t last = jpeg.rfind("\xFF\xDA");
  if (last == std::string::npos || jpeg.size() < 2 || jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") != 0) return {};
  const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
  std::string bomb = jpeg.substr(0, jpeg.size() - 2);
  bomb.reserve(bomb.size() + scan.size() * static_cast<size_t>(extra) + 2);
  for (int i = 0; i < extra; ++i) bomb += scan;
  return bomb + "\xFF\xD9";
}

}  // namespace munchy::testing
