#pragma once
// Where the generated assets are, and small readers for the checks of the pictures and levels in
// the run tree.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <cmath>

inline QString RunPath(const QString& relative) { return QStringLiteral(MUNCHY_RUN_DIR "/") + relative; }

// The languages the build ships, "de" to "ar".
inline QStringList ShippedLanguages() { return QStringLiteral(SHIPPED_LANGUAGES).split(QLatin1Char(',')); }

// The pictures that hold words, drawn again in every shipped language into images/CODE/.
inline const QStringList& PicturesWithWords() {
  static const QStringList names{QStringLiteral("title.bmp"),       QStringLiteral("statbar.bmp"),
                                 QStringLiteral("dl_lostlife.bmp"), QStringLiteral("dl_died.bmp"),
                                 QStringLiteral("dl_lcomp.bmp"),    QStringLiteral("dl_gcomp.bmp")};
  return names;
}
inline QString SourcePath(const QString& relative) { return QStringLiteral(LEVEL_SOURCES_DIR "/") + relative; }

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// A picture as the game reads it, in 32-bit form.
inline QImage LoadPicture(const QString& path, const char* format = nullptr) {
  return QImage(path, format).convertToFormat(QImage::Format_RGB32);
}

inline constexpr QRgb kOlive = 0xFF808000u;

inline double ColourDistance(QRgb a, QRgb b) {
  const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return std::sqrt(dr * dr + dg * dg + db * db);
}

inline int Brightness(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

// The number of levels whose source file exists, counting from grid1.dat.
inline int ShippedLevelCount() {
  int n = 0;
  while (QFile::exists(SourcePath(QStringLiteral("grid%1.dat").arg(n + 1)))) ++n;
  return n;
}
