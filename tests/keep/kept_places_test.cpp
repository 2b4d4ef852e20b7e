// Where the game keeps what outlives a run, and a player's settings taken from where an earlier
// version kept them: nothing a player chose or kept may move out of the game's reach.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "game/keep/earlier_settings.h"
#include "game/keep/game_folders.h"
#include "game/keep/high_score_book.h"
#include "game/replay/replay_store.h"
#include "level/set_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_folder.h"

using namespace munchy::game::keep;
namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) { return std::getenv(name) ? std::getenv(name) : ""; }
std::string Std(const QString& text) { return text.toStdString(); }

// The application's names, put back when it goes.
class ScopedApplicationNames {
 public:
  ScopedApplicationNames(const QString& organisation, const QString& application)
      : organisation_(QCoreApplication::organizationName()), application_(QCoreApplication::applicationName()) {
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
  }
  ScopedApplicationNames(const ScopedApplicationNames&) = delete;
  ScopedApplicationNames& operator=(const ScopedApplicationNames&) = delete;
  ~ScopedApplicationNames() {
    QCoreApplication::setOrganizationName(organisation_);
    QCoreApplication::setApplicationName(application_);
  }

 private:
  QString organisation_;
  QString application_;
};

// The settings beside the editor's, the data where every version kept it: the scores, the
// replays and the level sets in one folder, whatever names the application goes by.
TEST(GameFolders, TheSettingsBesideTheEditorsAndTheDataWhereItAlwaysWas) {
  const std::string config = Env("XDG_CONFIG_HOME"), data = Env("XDG_DATA_HOME");
  ASSERT_FALSE(config.empty());
  ASSERT_FALSE(data.empty());
  const struct {
    const char* organisation;
    const char* application;
  } cases[] = {{"", "Gulpo"}, {"Munchy", "Gulpo"}, {"Munchy", "MunED"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.organisation) + "/" + c.application);
    const ScopedApplicationNames names(c.organisation, c.application);
    EXPECT_EQ(Std(SettingsFile()), config + "/Munchy/Gulpo.conf");
    EXPECT_EQ(Std(EarlierSettingsFile()), config + "/Gulpo/Gulpo.conf");
    EXPECT_EQ(Std(DataFolder()), data + "/Gulpo");
    EXPECT_EQ(Std(HighScoreBook::DefaultPath()), data + "/Gulpo/highscores.txt");
    EXPECT_EQ(Std(munchy::game::replay::ReplayStore::DefaultFolder()), data + "/Gulpo/replays");
    EXPECT_EQ(munchy::level::UserSetsDir(), data + "/Gulpo/levels/");
  }
}

constexpr const char* kEarlierBytes = "[Options]\nSoundFX=false\n\n[Controls]\nRight=L, Right\n";
constexpr const char* kNewBytes = "[Options]\nMusic=false\n";

// A config folder with the earlier settings file and the new one, each as a case leaves it.
struct Places {
  explicit Places(const std::string& configName = "config")
      : config(home.Path(configName)),
        earlier(config + "/Gulpo/Gulpo.conf"),
        now(config + "/Munchy/Gulpo.conf"),
        elsewhere(home.Path("elsewhere.conf")) {}
  std::string Take(const munchy::platform::FileWriteCalls& calls = munchy::platform::kRealFileWriteCalls) const {
    return TakeEarlierSettings(QString::fromStdString(earlier), QString::fromStdString(now), calls);
  }
  void Put(const std::string& path, const std::string& bytes) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void Link(const std::string& path, const std::string& target) const {
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink(target, path);
  }
  // What lies at path: its bytes, "<link>", "<folder>", "<other>" or "<none>".
  static std::string At(const std::string& path) {
    std::error_code ec;
    switch (fs::symlink_status(path, ec).type()) {
      case fs::file_type::not_found: return "<none>";
      case fs::file_type::symlink: return "<link>";
      case fs::file_type::directory: return "<folder>";
      case fs::file_type::regular: return ReadBytes(path);
      default: return "<other>";
    }
  }
  // The names in the new file's folder: no file half written is left there.
  std::set<std::string> NewFolderNames() const {
    std::set<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(fs::path(now).parent_path(), ec)) return names;
    for (const auto& entry : fs::directory_iterator(fs::path(now).parent_path())) names.insert(entry.path().filename());
    return names;
  }
  std::string Taken() const {
    return "the settings of " + earlier + " are taken into " + now + ", where the game keeps them from now on; " +
           earlier + " is left as it is";
  }

  TempFolder home;
  std::string config, earlier, now, elsewhere;
};

// Old only, new only, both, neither, and an earlier file that cannot or must not be read: the
// new file is made from the earlier one only when it is not there at all, whole, and the
// earlier one is always left as it was.
TEST(TakeEarlierSettings, TakenOnlyIntoAnEmptyPlaceAndTheEarlierFileLeftAsItIs) {
  const std::string big(kEarlierSettingsCap + 1, 'x');
  const struct Case {
    const char* name;
    std::function<void(const Places&)> make;
    std::string earlier;  // what lies at the earlier file afterwards
    std::string now;      // what lies at the new one afterwards
    const char* said;     // "taken", "" for nothing, else a part of the refusal
  } cases[] = {
      {"earlier only", [](const Places& p) { p.Put(p.earlier, kEarlierBytes); }, kEarlierBytes, kEarlierBytes, "taken"},
      {"earlier only, empty", [](const Places& p) { p.Put(p.earlier, ""); }, "", "", "taken"},
      {"new only", [](const Places& p) { p.Put(p.now, kNewBytes); }, "<none>", kNewBytes, ""},
      {"both: the new one stands",
       [](const Places& p) {
         p.Put(p.earlier, kEarlierBytes);
         p.Put(p.now, kNewBytes);
       },
       kEarlierBytes, kNewBytes, ""},
      {"neither", [](const Places&) {}, "<none>", "<none>", ""},
      {"earlier a link, not followed",
       [](const Places& p) {
         p.Put(p.elsewhere, kEarlierBytes);
         p.Link(p.earlier, p.elsewhere);
       },
       "<link>", "<none>", "(a symbolic link, not followed); the game starts from its defaults"},
      {"earlier a dangling link", [](const Places& p) { p.Link(p.earlier, p.elsewhere); }, "<link>", "<none>",
       "(a symbolic link, not followed)"},
      {"earlier a folder", [](const Places& p) { fs::create_directories(p.earlier); }, "<folder>", "<none>",
       "(a folder, not a file)"},
      {"earlier a named pipe",
       [](const Places& p) {
         fs::create_directories(fs::path(p.earlier).parent_path());
         ASSERT_EQ(::mkfifo(p.earlier.c_str(), 0600), 0);
       },
       "<other>", "<none>", "(not a regular file)"},
      {"earlier past the cap", [&big](const Places& p) { p.Put(p.earlier, big); }, big, "<none>",
       "(larger than 65536 bytes)"},
      {"new a dangling link: never written through",
       [](const Places& p) {
         p.Put(p.earlier, kEarlierBytes);
         p.Link(p.now, p.elsewhere);
       },
       kEarlierBytes, "<link>", ""},
      {"new a folder",
       [](const Places& p) {
         p.Put(p.earlier, kEarlierBytes);
         fs::create_directories(p.now);
       },
       kEarlierBytes, "<folder>", ""},
      {"the new folder cannot be made",
       [](const Places& p) {
         p.Put(p.earlier, kEarlierBytes);
         p.Put(p.config + "/Munchy", "a file where the folder goes");
       },
       kEarlierBytes, "<none>", "(cannot make the folder "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Places places;
    c.make(places);
    const std::string said = places.Take();
    EXPECT_EQ(Places::At(places.earlier), c.earlier);
    EXPECT_EQ(Places::At(places.now), c.now);
    if (std::string(c.said) == "taken") {
      EXPECT_EQ(said, places.Taken());
    } else if (*c.said == '\0') {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(said.find("the settings of " + places.earlier + " cannot be taken into " + places.now + " ("), 0u)
          << said;
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_NE(said.find("leaves that file as it is"), std::string::npos) << said;
    }
    if (c.now != "<folder>" && c.now != "<link>" && fs::is_directory(places.config + "/Munchy")) {
      const std::set<std::string> left = places.NewFolderNames();
      EXPECT_TRUE(left.empty() || left == std::set<std::string>{"Gulpo.conf"}) << "a file half written is left";
    }
    // A second start finds nothing to take, or says again why it cannot.
    EXPECT_EQ(places.Take(), std::string(c.said) == "taken" ? std::string() : said);
  }
}

// A file the player cannot read (as root every file can be read: nothing to show there).
TEST(TakeEarlierSettings, AnEarlierFileThatCannotBeReadIsSaidAndNotTaken) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 000";
  const Places places;
  places.Put(places.earlier, kEarlierBytes);
  fs::permissions(places.earlier, fs::perms::none);
  const std::string said = places.Take();
  EXPECT_NE(said.find("(Permission denied)"), std::string::npos) << said;
  EXPECT_EQ(Places::At(places.now), "<none>");
  fs::permissions(places.earlier, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Places::At(places.earlier), kEarlierBytes);
}

// Each step of the write failing leaves no new file, nothing half written, the earlier file as
// it was, and says why; the next start tries again.
TEST(TakeEarlierSettings, AFailedWriteLeavesNothingAndIsTriedAgain) {
  for (const munchy::platform::WriteFault& fault : munchy::platform::WriteFaults()) {
    SCOPED_TRACE(fault.step);
    const Places places;
    places.Put(places.earlier, kEarlierBytes);
    const std::string said = places.Take(fault.calls);
    EXPECT_NE(said.find("cannot be taken into " + places.now + " ("), std::string::npos) << said;
    EXPECT_EQ(Places::At(places.now), "<none>");
    EXPECT_TRUE(places.NewFolderNames().empty()) << "a file half written is left";
    EXPECT_EQ(Places::At(places.earlier), kEarlierBytes);
    EXPECT_EQ(places.Take(), places.Taken());
    EXPECT_EQ(Places::At(places.now), kEarlierBytes);
  }
}

// Another copy of the game writing its settings while this one copies: what it wrote stands.
std::string g_otherCopysFile;
TEST(TakeEarlierSettings, SettingsAnotherCopyWroteMeanwhileAreNeverReplaced) {
  const Places places;
  places.Put(places.earlier, kEarlierBytes);
  g_otherCopysFile = places.now;
  munchy::platform::FileWriteCalls calls = munchy::platform::kRealFileWriteCalls;
  calls.fsync = [](int fd) {
    std::ofstream(g_otherCopysFile, std::ios::binary) << kNewBytes;
    return ::fsync(fd);
  };
  const std::string said = places.Take(calls);
  EXPECT_EQ(said, "") << "the other copy's settings are the player's now";
  EXPECT_EQ(Places::At(places.now), kNewBytes);
  EXPECT_EQ(places.NewFolderNames(), std::set<std::string>{"Gulpo.conf"});
  EXPECT_EQ(Places::At(places.earlier), kEarlierBytes);
}

// Paths are said with their control characters escaped.
TEST(TakeEarlierSettings, PathsAreSaidEscaped) {
  const Places places("con\x1b[2Jfig");
  places.Put(places.earlier, kEarlierBytes);
  const std::string said = places.Take();
  EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
  EXPECT_NE(said.find("con\\x1B[2Jfig/Munchy/Gulpo.conf, where the game keeps them"), std::string::npos) << said;
  EXPECT_EQ(Places::At(places.now), kEarlierBytes);
}

}  // namespace
