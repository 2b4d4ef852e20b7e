// What a program does at start-up for its language, before its first window: the translators
// put in place as both entries put them (Translators::Install: the language picked, the
// programs' munchy_XX.qm found and loaded, Qt's qtbase_XX.qm looked for in Qt's folder and
// loaded, each installed on the application), for English (nothing loaded), German and Arabic
// (right to left: its style too, put in place at the first install only); their parts one by
// one; and the language menu each window builds, which reads every shipped language's name
// from its translation. Each install is taken back at the end of its round.
//
//   translation_bench [--benchmark_filter=...]
//
// It runs with the desktop's language cleared (LANG=C) on Qt's offscreen platform, and finds
// the translations beside itself (build/bin/translations/), as the programs do.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <cstdlib>
#include <string>

#include "translation/language_choice.h"
#include "translation/language_match.h"
#include "translation/language_menu.h"
#include "translation/shipped_languages.h"
#include "translation/translators.h"

using namespace munchy::translation;

namespace {

// Both entries' call: the kept choice (none, in a settings file that is not there) or the
// desktop's language, then the translators from the program's own folder.
void BM_InstallTranslators(benchmark::State& state, const char* chosen) {
  const QString folder = TranslationsFolder();
  if (folder.isEmpty()) state.SkipWithError("no translations/ folder beside the benchmark: build the translations");
  for (auto _ : state) {
    Translators translators("MunED");
    benchmark::DoNotOptimize(translators.Install(chosen, folder));
  }
}
BENCHMARK_CAPTURE(BM_InstallTranslators, english_desktop_C, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InstallTranslators, german_kept, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InstallTranslators, arabic_kept, "ar")->Unit(benchmark::kMicrosecond);

// The same as a program starts it, the folder looked for too.
void BM_InstallTranslatorsFindingTheFolder(benchmark::State& state) {
  for (auto _ : state) {
    Translators translators("MunED");
    benchmark::DoNotOptimize(translators.Install("de"));
  }
}
BENCHMARK(BM_InstallTranslatorsFindingTheFolder)->Unit(benchmark::kMicrosecond);

// The parts: the kept choice read (a settings file holding it among other keys), the desktop's
// tags matched, the folder found, one .qm loaded.
void BM_KeptChoiceRead(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString file = folder.filePath("MunED.conf");
  QFile settings(file);
  if (!settings.open(QIODevice::WriteOnly) ||
      settings.write("[General]\nLanguage=de\nSetPanel=true\nZoom=1\n"
                     "RecentPictures=/home/ann/levels/grid1.jpg, /home/ann/levels/grid2.jpg\n") < 0)
    state.SkipWithError("cannot write a settings file");
  settings.close();
  for (auto _ : state) benchmark::DoNotOptimize(LanguageChoice(file).Chosen());
}
BENCHMARK(BM_KeptChoiceRead)->Unit(benchmark::kMicrosecond);

void BM_DesktopLanguageMatched(benchmark::State& state) {
  const QStringList german{"de-DE", "de"};
  const QStringList shipped = ShippedLanguages();
  for (auto _ : state) benchmark::DoNotOptimize(LanguageToLoad("", german, shipped));
}
BENCHMARK(BM_DesktopLanguageMatched)->Unit(benchmark::kMicrosecond);

void BM_TranslationsFolderFound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TranslationsFolder());
}
BENCHMARK(BM_TranslationsFolderFound)->Unit(benchmark::kMicrosecond);

void BM_LoadOne(benchmark::State& state, const char* which) {
  const QString file = std::string(which) == "munchy_de"
                           ? TranslationFile(TranslationsFolder(), "de")
                           : QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm";
  if (!QFileInfo(file).isFile()) state.SkipWithError(("no " + file.toStdString()).c_str());
  for (auto _ : state) {
    QTranslator translator;
    benchmark::DoNotOptimize(translator.load(file));
  }
  state.SetLabel(QString("%1 kB").arg(QFileInfo(file).size() / 1024).toStdString());
}
BENCHMARK_CAPTURE(BM_LoadOne, munchy_de, "munchy_de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadOne, qtbase_de, "qtbase_de")->Unit(benchmark::kMicrosecond);

// View > Language and Options > Language: "System" and every shipped language by the name its
// translation gives, built with each window whatever its language.
void BM_LanguageMenuBuilt(benchmark::State& state) {
  const QString folder = TranslationsFolder();
  const LanguageChoice choice(QStringLiteral("/nonexistent/munchy-bench.conf"));
  for (auto _ : state) {
    LanguageMenu menu(choice, folder, nullptr);
    benchmark::DoNotOptimize(menu.actions().size());
  }
}
BENCHMARK(BM_LanguageMenuBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The desktop asks for no language: "System" is English, as under LANG=C.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  setenv("LANG", "C", 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
