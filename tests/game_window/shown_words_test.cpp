// The game's words for what its libraries say in English, taken from the libraries themselves:
// a level set's check, a broken high scores file, a replay the game refuses, an archive the
// installer refuses. With no translation they read exactly as the libraries wrote them; in the
// pseudo-language en_XA every fixed word of them is translated, the names and the system's own
// reasons inside left as they are.

#include "game/window/shown_words.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTranslator>
#include <filesystem>
#include <fstream>

#include "game/keep/high_score_table.h"
#include "game/replay/replay_file.h"
#include "game/rules/level_sets.h"
#include "levelpack/set_installer.h"
#include "tests/support/temp_folder.h"
#include "window_fixture.h"

using munchy::game::ui::ShownWords;

namespace {

struct Said {
  const char* what;
  std::string english;
  // The parts that are no fixed words: the files' names, what a library below says itself.
  QStringList names;
};

// What the libraries say, each from the library itself.
std::vector<Said> LibrariesSay(const TempFolder& files) {
  std::vector<Said> said;
  const std::string sets = files.Path("sets") + "/";
  std::filesystem::create_directories(sets);
  // A level set with a data file cut short, and one whose maze opens onto nothing.
  WriteLevelSet(files.Path("short") + "/", 1);
  std::ofstream(files.Path("short/grid1.dat"), std::ios::trunc) << "tune.mod\r\n0000\r\n";
  said.push_back({"a data file cut short", munchy::game::LevelTrouble(files.Path("short") + "/", 1), {}});
  WriteLevelSet(files.Path("open") + "/", 1);
  {
    std::ofstream data(files.Path("open/grid1.dat"), std::ios::trunc | std::ios::binary);
    data << "tune.mod\r\n";
    for (int row = 0; row < 13; ++row) data << (row == 0 ? "1000000000000000000" : "0000000000000000000") << "\r\n";
  }
  said.push_back({"a maze that opens onto nothing", munchy::game::LevelTrouble(files.Path("open") + "/", 1), {}});
  std::filesystem::create_directories(files.Path("empty"));
  said.push_back({"a folder with no level", munchy::game::ReadLevelSet(files.Path("empty"), "e").error, {}});
  {
    munchy::game::keep::HighScoreTable table;
    std::string error;
    munchy::game::keep::HighScoreTable::Parse("not a table\n", table, error);
    said.push_back({"a file that is no high scores file", error, {}});
  }
  said.push_back({"a file that is no replay", munchy::game::replay::ParseReplay("hello\n").error, {}});
  said.push_back({"a replay of a newer form", munchy::game::replay::ParseReplay("Gulpo replay 999\n").error, {}});
  said.push_back({"a replay with no version", munchy::game::replay::ParseReplay("Gulpo replay x\n").error, {}});
  files.Write("bad.zip", "not an archive at all");
  said.push_back({"an archive that is none",
                  munchy::levelpack::InstallSetArchive(files.Path("bad.zip"), sets, false).error,
                  {"Unrecognized archive format"}});
  said.push_back({"an archive that is not there",
                  munchy::levelpack::InstallSetArchive(files.Path("none.zip"), sets, false).error,
                  {}});
  files.Write("empty.zip", "");
  said.push_back(
      {"an empty archive", munchy::levelpack::InstallSetArchive(files.Path("empty.zip"), sets, false).error, {}});
  return said;
}

TEST(ShownWords, InEnglishTheLibrariesWordsAreShownAsTheyWroteThem) {
  TempFolder files;
  for (const Said& s : LibrariesSay(files)) {
    SCOPED_TRACE(s.what);
    ASSERT_FALSE(s.english.empty());
    EXPECT_EQ(ShownWords(s.english).toStdString(), s.english);
  }
  // A name that holds a place marker stays as it is.
  EXPECT_EQ(ShownWords(std::string("the replay is longer than %2 game ticks")).toStdString(),
            "the replay is longer than %2 game ticks");
  EXPECT_EQ(ShownWords(std::string()).toStdString(), "");
}

TEST(ShownWords, InThePseudoLanguageEveryFixedWordIsTranslated) {
  QTranslator pseudo;
  ASSERT_TRUE(pseudo.load(QString(TRANSLATIONS_DIR) + "munchy_en_XA.qm"));
  QCoreApplication::installTranslator(&pseudo);
  TempFolder files;
  static const QRegularExpression kEnglish(QStringLiteral("[A-Za-z]{2,}"));
  for (const Said& s : LibrariesSay(files)) {
    SCOPED_TRACE(s.what);
    QString shown = ShownWords(s.english);
    QStringList names = s.names;
    names << QString::fromStdString(files.Folder()) << "grid1.jpg"
          << "grid1.dat";
    for (const QString& name : names) shown.remove(name);
    const QRegularExpressionMatch left = kEnglish.match(shown);
    EXPECT_FALSE(left.hasMatch()) << s.english << " shows as " << ShownWords(s.english).toStdString();
  }
  QCoreApplication::removeTranslator(&pseudo);
}

}  // namespace
