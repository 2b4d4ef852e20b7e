#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace munchy::platform {

namespace {

// The first installed family of the list, else the last one.
QString FirstInstalled(const QStringList& families) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& f : families)
    if (installed.contains(f, Qt::CaseInsensitive)) return f;
  return families.back();
}

QFont Make(const QStringList& families, int pixelSize, bool bold) {
  QFont font(FirstInstalled(families));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace

QFont RoundedBoldFont(int pixelSize) {
  return Make({"Arial Rounded MT Bold", "Comfortaa", "Quicksand", "Liberation Sans"}, pixelSize, true);
}

QFont NarrowBoldFont(int pixelSize) {
  return Make({"Arial Narrow", "Liberation Sans Narrow", "Liberation Sans"}, pixelSize, true);
}

// 8 points at the 96 dots per inch the window was laid out for: 11 pixels.
QFont WindowFont() { return Make({"MS Sans Serif", "Liberation Sans"}, 11, false); }

}  // namespace munchy::platform
