// munpseudo: writes the .ts file of the pseudo-language from the one lupdate made of the
// sources. Run by the build (cmake/Translations.cmake) before lrelease.
//
//   munpseudo SOURCE.ts OUT.ts LANGUAGE

#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "pseudo_ts.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: munpseudo SOURCE.ts OUT.ts LANGUAGE\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "munpseudo: %s: %s\n", argv[1], qPrintable(in.errorString()));
    return 1;
  }
  QByteArray text;
  QString error;
  if (!munchy::tools::pseudo::PseudoTranslation(in.readAll(), QString::fromLocal8Bit(argv[3]), text, error)) {
    std::fprintf(stderr, "munpseudo: %s: %s\n", argv[1], qPrintable(error));
    return 1;
  }
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    std::fprintf(stderr, "munpseudo: %s: %s\n", argv[2], qPrintable(out.errorString()));
    return 1;
  }
  return 0;
}
