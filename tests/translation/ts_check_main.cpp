// ts_check: the faults of the shipped translations' .ts files, one line each; exit status 1 when
// there is one. Run by CTest (translation_files, translation_sources_current).
//
//   ts_check FOLDER CODE...    FOLDER/munchy_CODE.ts for each code, and no other munchy_*.ts there

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "ts_check.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: ts_check FOLDER CODE...\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QStringList expected;
  int faults = 0;
  for (int i = 2; i < argc; ++i) {
    const QString name = "munchy_" + QString::fromLocal8Bit(argv[i]) + ".ts";
    expected << name;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      std::printf("%s: %s\n", qPrintable(name), qPrintable(file.errorString()));
      ++faults;
      continue;
    }
    for (const std::string& fault : munchy::test::TsFaults(file.readAll(), QString::fromLocal8Bit(argv[i]))) {
      std::printf("%s: %s\n", qPrintable(name), fault.c_str());
      ++faults;
    }
  }
  for (const QString& name : folder.entryList({"munchy_*.ts"}, QDir::Files))
    if (!expected.contains(name)) {
      std::printf("%s: lies in %s but the build does not list its language\n", qPrintable(name), argv[1]);
      ++faults;
    }
  if (faults) std::printf("%d fault(s)\n", faults);
  return faults ? 1 : 0;
}
